/*
 * Works out the player's folders from the environment, prepares the data folder and holds its lock
 * for one process. The lock file is made inside the data folder, so ensureDataDir has to come
 * before DataDirLock::take for a folder that may not exist yet. The path set by
 * usePersistentDataPath is one value shared by the whole process.
 */
#include "engine/data_dir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

std::string& currentDataPath() {
  static std::string path;
  return path;
}

// Relative paths in these variables are invalid and are ignored.
const char* absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

// Writes this process's number into the lock file for the message another copy gives; the lock itself is
// the flock, which a read-only lock file takes as well.
bool recordHolder(int fd) {
  std::string pid = std::to_string(getpid()) + "\n";
  return ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

// XDG_PICTURES_DIR from user-dirs.dirs: a line XDG_PICTURES_DIR="$HOME/Pictures" or "/absolute/path".
std::string configuredPicturesDir(const std::string& home) {
  const char* config = absoluteEnv("XDG_CONFIG_HOME");
  // A settings file that cannot be opened yields no lines, and the result is then empty.
  std::ifstream dirs((config ? std::string(config) : home + "/.config") + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    // The key ends in a quote itself, so the length check keeps that one from passing as the
    // closing quote.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // With home /home/user, $HOME/Pictures becomes /home/user/Pictures. A value that is still
    // relative is passed over and the search goes on.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return "";
}

}  // namespace

std::string picturesDir() {
  const char* home = absoluteEnv("HOME");
  if (!home) return "";
  std::string configured = configuredPicturesDir(home);
  std::error_code ec;
  return !configured.empty() && std::filesystem::is_directory(configured, ec) ? configured : home;
}

std::string defaultDataDir() {
  if (const char* dataHome = absoluteEnv("XDG_DATA_HOME")) return std::string(dataHome) + "/bukva";
  if (const char* home = absoluteEnv("HOME")) return std::string(home) + "/.local/share/bukva";
  return "";
}

bool ensureDataDir(const std::string& dir, std::string& error) {
  if (dir.empty()) {
    error = "no data folder: neither XDG_DATA_HOME nor HOME is set";
    return false;
  }
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  // The error code decides, because create_directories also returns false when the folder already
  // exists.
  if (code) {
    error = dir + ": cannot create the folder: " + code.message();
    return false;
  }
  // Making files in a folder takes the right to enter it as well as to write it.
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    error = dir + ": the folder is not writable: " + std::strerror(errno);
    return false;
  }
  return true;
}

void usePersistentDataPath(std::string dir) { currentDataPath() = std::move(dir); }

const std::string& persistentDataPath() { return currentDataPath(); }

std::unique_ptr<DataDirLock> DataDirLock::take(const std::string& dir, std::string& error) {
  std::string file = (std::filesystem::path(dir) / "bukva.lock").string();
  // Close-on-exec keeps a started program from inheriting the descriptor, which would hold the
  // lock after this process ends.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unique_ptr<DataDirLock>(new DataDirLock(-1));
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    char holder[32] = {};
    ssize_t read = pread(fd, holder, sizeof holder - 1, 0);
    std::string pid = read > 0 ? std::string(holder, static_cast<size_t>(read)) : "";
    // Turns "1234\n" into "1234". For a blank text the search gives npos, and npos + 1 is 0, so
    // everything is erased.
    pid.erase(pid.find_last_not_of(" \n") + 1);
    error = "another copy of the game is using " + dir + (pid.empty() ? "" : " (process " + pid + ")") +
            "; close it first";
    close(fd);
    return nullptr;
  }
  // Written only once the lock is held, so a refused copy never overwrites the holder's number.
  // The result is ignored because the number serves only the message.
  recordHolder(fd);
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
  // Closing the descriptor releases the lock; the file itself stays. A value of -1 means there was
  // no file to lock.
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
