#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool drive = false;
  bool fullscreen = false;
  bool verbose = false;
  bool skipFirstStart = false;
  std::string dataDir;
  std::string contentDir;
  std::string screenshot;
  bool progressReport = false;
  std::string progressPicture;
  float after = 1;
  uint32_t seed = 0;
  bool seedGiven = false;
  int width = 1280, height = 720;
  std::string renderer = "auto";
};

// Parses the arguments; on a bad one returns nothing with `error` saying which and why.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);
// The ways to start the game, in short.
const char* usage();
// Every option with what it does.
const char* help();

}  // namespace app
