#pragma once
#include <memory>
#include <string>

namespace engine {

// The folder for the player's data: $XDG_DATA_HOME/bukva, else $HOME/.local/share/bukva; empty when
// neither variable gives an absolute path.
std::string defaultDataDir();

// The user's pictures folder: XDG_PICTURES_DIR of the user's folder settings (user-dirs.dirs) when it
// names a folder that exists, else $HOME; empty when there is no home.
std::string picturesDir();

// Creates the folder when missing and checks that files can be written in it; on failure returns false
// with `error` naming the folder and the reason.
bool ensureDataDir(const std::string& dir, std::string& error);

// The data folder of this run, set by the app once it has checked it; empty while there is none (the
// progress is then kept in memory only).
void usePersistentDataPath(std::string dir);
const std::string& persistentDataPath();

// Holds a data folder for the life of the process, so that two copies of the game never write one store.
class DataDirLock {
 public:
  // Takes the folder's lock file ("bukva.lock", which names the holder's process). Null with `error`
  // set when another process holds it. In a folder where no lock file can be made the store cannot be
  // written either, so the lock is granted without one.
  static std::unique_ptr<DataDirLock> take(const std::string& dir, std::string& error);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
