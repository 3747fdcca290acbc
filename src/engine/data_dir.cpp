#include "engine/data_dir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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

}  // namespace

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
  if (code) {
    error = dir + ": cannot create the folder: " + code.message();
    return false;
  }
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    error = dir + ": the folder is not writable: " + std::strerror(errno);
    return false;
  }
  return true;
}

void usePersistentDataPath(std::string dir) { currentDataPath() = std::move(dir); }

const std::string& persistentDataPath() { return currentDataPath(); }

}  // namespace engine
