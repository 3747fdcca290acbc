#pragma once
#include <string>

namespace engine {

// The folder for the player's data: $XDG_DATA_HOME/bukva, else $HOME/.local/share/bukva; empty when
// neither variable gives an absolute path.
std::string defaultDataDir();

// Creates the folder when missing and checks that files can be written in it; on failure returns false
// with `error` naming the folder and the reason.
bool ensureDataDir(const std::string& dir, std::string& error);

// The data folder of this run, set by the app once it has checked it; empty while there is none (the
// progress is then kept in memory only).
void usePersistentDataPath(std::string dir);
const std::string& persistentDataPath();

}  // namespace engine
