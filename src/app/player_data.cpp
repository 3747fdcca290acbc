#include "app/player_data.h"

#include <filesystem>
#include <iostream>

namespace app {

std::optional<PlayerData> openPlayerData(const std::string& dataDir) {
  std::string dir = dataDir.empty() ? engine::defaultDataDir() : dataDir;
  auto unusable = [](const std::string& why) -> std::optional<PlayerData> {
    std::cerr << "bukva: " << why << "; progress will not be kept\n";
    return PlayerData{nullptr, engine::makeMemoryPrefs(), ""};
  };
  if (dir.empty()) return unusable("no data folder (set HOME or use --data-dir)");
  std::string error;
  std::string file = (std::filesystem::path(dir) / "prefs.sqlite").string();
  // A folder that cannot be written still shows the progress stored in it.
  std::error_code ec;
  if (!engine::ensureDataDir(dir, error) && !std::filesystem::is_regular_file(file, ec))
    return unusable(error);
  PlayerData data;
  data.lock = engine::DataDirLock::take(dir, error);
  if (!data.lock) {
    std::cerr << "bukva: " << error << "\n";
    return std::nullopt;
  }
  data.store = engine::openSqlitePrefs(file, error);
  if (!data.store) return unusable(error);
  data.dir = dir;
  return data;
}

}  // namespace app
