#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Family.h"
#include "engine/data_dir.h"
#include "engine/prefs.h"

namespace app {

// The family's stores and the lock on their folder, held while the game runs (the stores go first).
struct PlayerData {
  std::unique_ptr<engine::DataDirLock> lock;
  std::unique_ptr<Family> family;
  std::string dir;  // empty when the progress is kept in memory only
  engine::Prefs& store() { return family->playing(); }
};

// Opens the family in the folder given on the command line, or in the default one when `dataDir` is
// empty. A folder or a store that cannot be used leaves the game on stores in memory, with a line on
// stderr; a folder that another copy of the game is using is a line on stderr and nothing.
std::optional<PlayerData> openPlayerData(const std::string& dataDir);

}  // namespace app
