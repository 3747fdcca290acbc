#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "build_settings.h"
#include "core/AppSettings.h"
#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "platform/headless/driver.h"
#include "platform/sdl/window_app.h"
#include "scene/scenes.h"

namespace fs = std::filesystem;

namespace {

std::string defaultContentDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  return (exe.parent_path() / "content").string();
}

// The player's store; on any trouble the game still runs, on a store in memory.
std::unique_ptr<engine::Prefs> openStore(const std::string& dataDirArg) {
  std::string dir = dataDirArg.empty() ? engine::defaultDataDir() : dataDirArg;
  std::string error;
  if (dir.empty()) {
    std::cerr << "bukva: no data folder (set HOME or use --data-dir); progress will not be kept\n";
    return engine::makeMemoryPrefs();
  }
  if (!engine::ensureDataDir(dir, error)) {
    std::cerr << "bukva: " << error << "; progress will not be kept\n";
    return engine::makeMemoryPrefs();
  }
  auto store = engine::openSqlitePrefs((fs::path(dir) / "prefs.sqlite").string(), error);
  if (!store) {
    std::cerr << "bukva: " << error << "; progress will not be kept\n";
    return engine::makeMemoryPrefs();
  }
  return store;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << app::usage();
    return 0;
  }
  std::string error;
  auto cl = app::parseCommandLine(args, error);
  if (!cl) {
    std::cerr << "bukva: " << error << "\n" << app::usage();
    return 2;
  }

  std::string content = cl->contentDir.empty() ? defaultContentDir(argv[0]) : cl->contentDir;
  std::error_code ec;
  if (!fs::is_directory(content, ec)) {
    std::cerr << "bukva: content folder " << content << " not found; generate it with ./play "
              << "or `cmake --build build --target content`\n";
    return 1;
  }

  auto store = openStore(cl->dataDir);
  engine::PlayerPrefs::Use(store.get());
  if (cl->verbose) engine::setDebugLogSink([](const std::string& line) { std::cerr << "bukva: " << line << "\n"; });

  AppSettings::use({build_settings::kStoreUrl, build_settings::kShareTitle, build_settings::kAnalyticsKey});
  uint32_t seed = cl->seedGiven ? cl->seed : std::random_device{}();
  engine::World world({content, seed});
  scene::registerAll(world);
  engine::logDebug("analytics activated");

  int code = 0;
  if (cl->drive)
    code = headless::runDriver(world, std::cin, std::cout);
  else if (!cl->screenshot.empty())
    code = headless::runScreenshot(world, cl->screenshot, cl->after);
  else
    code = sdl::runWindow(world, {cl->width, cl->height, cl->fullscreen, cl->verbose, cl->renderer});
  world.quit();
  engine::PlayerPrefs::Use(nullptr);
  return code;
}
