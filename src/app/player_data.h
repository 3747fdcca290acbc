#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/data_dir.h"
#include "engine/prefs.h"

namespace app {

// The player's store and the lock on its folder, held while the game runs (the store goes first).
struct PlayerData {
  std::unique_ptr<engine::DataDirLock> lock;
  std::unique_ptr<engine::Prefs> store;
  std::string dir;  // empty when the progress is kept in memory only
};

// Opens the store in the folder given on the command line, or in the default one when `dataDir` is
// empty. A folder or a store that cannot be used leaves the game on a store in memory, with a line on
// stderr; a folder that another copy of the game is using is a line on stderr and nothing.
std::optional<PlayerData> openPlayerData(const std::string& dataDir);

}  // namespace app
