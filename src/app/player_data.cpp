#include "app/player_data.h"

#include <filesystem>
#include <iostream>

namespace app {

std::optional<PlayerData> openPlayerData(const std::string& dataDir) {
  std::string dir = dataDir.empty() ? engine::defaultDataDir() : dataDir;
  auto unusable = [](const std::string& why) -> std::optional<PlayerData> {
    std::cerr << "bukva: " << why << "; progress will not be kept\n";
    return PlayerData{nullptr, std::make_unique<Family>(engine::makeMemoryStoreFolder()), ""};
  };
  if (dir.empty()) return unusable("no data folder (set HOME or use --data-dir)");
  std::string error;
  std::filesystem::path folder(dir);
  // A folder that cannot be written still shows the progress stored in it.
  std::error_code ec;
  if (!engine::ensureDataDir(dir, error) &&
      !std::filesystem::is_regular_file(folder / Family::kFamilyStore, ec) &&
      !std::filesystem::is_regular_file(folder / Family::kFirstStore, ec))
    return unusable(error);
  PlayerData data;
  data.lock = engine::DataDirLock::take(dir, error);
  if (!data.lock) {
    std::cerr << "bukva: " << error << "\n";
    return std::nullopt;
  }
  // The family's store decides whether the folder can hold progress; each child's store is opened by the
  // same rules.
  auto familyStore = engine::openSqlitePrefs((folder / Family::kFamilyStore).string(), error);
  if (!familyStore) {
    // A folder from before there were families that cannot take the family's store still shows its one
    // child's progress.
    if (!std::filesystem::is_regular_file(folder / Family::kFirstStore, ec)) return unusable(error);
    familyStore = engine::makeMemoryPrefs();
  }
  data.family = std::make_unique<Family>(engine::makeSqliteStoreFolder(dir), std::move(familyStore));
  data.dir = dir;
  return data;
}

}  // namespace app
