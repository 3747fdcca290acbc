#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs.h"

namespace engine {

// A folder of preference stores, each in a file of its own under a plain name ("prefs.sqlite").
class StoreFolder {
 public:
  virtual ~StoreFolder() = default;
  // The store under `name`, made when missing. A store that cannot be opened is kept in memory for the run,
  // with a line on stderr: the game goes on, and what was stored stays where it is.
  virtual std::unique_ptr<Prefs> open(const std::string& name) = 0;
  // The names of the store files in the folder, sorted.
  virtual std::vector<std::string> stores() const = 0;
  // Moves the closed store `name` and its journal into the folder's kRemovedFolder, never over another
  // file. Returns where it went (relative to the folder), or empty with `error` set.
  virtual std::string moveAside(const std::string& name, std::string& error) = 0;

  static constexpr const char* kRemovedFolder = "removed";
};

// The stores are SQLite files in `dir`, opened by openSqlitePrefs.
std::unique_ptr<StoreFolder> makeSqliteStoreFolder(std::string dir);
// No folder: every store lives in memory for the run.
std::unique_ptr<StoreFolder> makeMemoryStoreFolder();

}  // namespace engine
