#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/player_data.h"
#include "app/progress_report.h"
#include "build_settings.h"
#include "core/AppSettings.h"
#include "core/ContentCheck.h"
#include "core/HandOverKeys.h"
#include "core/ParentSettings.h"
#include "core/PrefsKeys.h"
#include "engine/analytics.h"
#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "platform/headless/driver.h"
#include "platform/sdl/front_request.h"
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

// A file the screenshot can go to: an existing file that may be written, or a new one in a folder that may.
bool canWrite(const std::string& file, std::string& error) {
  std::error_code ec;
  fs::path path(file);
  if (fs::is_directory(path, ec)) {
    error = file + " is a folder";
    return false;
  }
  std::string target = fs::exists(path, ec)         ? file
                       : path.parent_path().empty() ? "."
                                                    : path.parent_path().string();
  if (access(target.c_str(), W_OK) != 0) {
    error = "cannot write " + file + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// Once per start, before the first scene: first activation not reported as an update, the service's
// logging on. The service keeps events on this machine only: nothing is sent and no location is known.
// A log that cannot be written is only a debug line: the store has already said what is wrong with the
// folder.
void activateAnalytics(const std::string& dir) {
  std::string error;
  if (!engine::Analytics::Activate(build_settings::kAnalyticsKey, {false, true}, dir, error))
    engine::logDebug(error);
}

// For scripts and tests: the game starts as if the parent had been through the first-start screens.
void markFirstStartSeen(engine::Prefs& store) {
  store.SetInt(PrefsKeys::FirstStart, 1);
  store.SetRunFlag(PrefsKeys::OneLoading, 1);
  store.Save();
}

// On the command line, or as the parents set it in their corner.
bool startsFullscreen(const app::CommandLine& cl) {
  return cl.fullscreen || parentSettings::read(engine::PlayerPrefs::store()).startFullscreen;
}

// The playing child's page of the parents' corner, drawn without a window.
int writeProgressPicture(app::PlayerData& player, const std::string& content, const std::string& file) {
  Family::Use(player.family.get());
  engine::PlayerPrefs::Use(&player.store());
  int code;
  {
    engine::World world({content, 1});
    scene::registerAll(world);
    code = headless::runScenePicture(world, file, scene::kParentsPageScene);
  }
  engine::PlayerPrefs::Use(nullptr);
  Family::Use(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = app::parseCommandLine(args, error);
  if (!cl) {
    std::cerr << "bukva: " << error << "\n" << app::usage();
    return 2;
  }
  if (cl->help || cl->version) {
    if (cl->help)
      std::cout << app::usage() << "\n" << app::help();
    else
      std::cout << "bukva " << build_settings::kVersion << "\n";
    return 0;
  }

  if (cl->progressReport) {  // needs no content: only the stores
    std::optional<app::PlayerData> player = app::openPlayerData(cl->dataDir);
    if (!player) return 1;
    app::printProgressReport(*player->family, std::cout);
    return 0;
  }

  std::string content = cl->contentDir.empty() ? defaultContentDir(argv[0]) : cl->contentDir;
  std::error_code ec;
  if (!fs::is_directory(content, ec)) {
    std::cerr << "bukva: content folder " << content << " not found; generate it with ./play "
              << "or `cmake --build build --target content`\n";
    return 1;
  }

  for (const std::string* picture : {&cl->screenshot, &cl->progressPicture})
    if (!picture->empty() && !canWrite(*picture, error)) {
      std::cerr << "bukva: " << error << "\n";
      return 1;
    }
  std::optional<app::PlayerData> player = app::openPlayerData(cl->dataDir);
  if (!player) {
    // Another copy uses the folder: from the desktop menu the child sees that one come to the front.
    bool window = !cl->drive && cl->screenshot.empty();
    if (window && sdl::askToComeToFront(cl->dataDir.empty() ? engine::defaultDataDir() : cl->dataDir))
      std::cerr << "bukva: the running game's window is brought to the front\n";
    return 1;
  }
  engine::usePersistentDataPath(player->dir);
  if (cl->skipFirstStart) markFirstStartSeen(player->store());
  if (!cl->progressPicture.empty()) return writeProgressPicture(*player, content, cl->progressPicture);
  Family::Use(player->family.get());
  engine::PlayerPrefs::Use(&player->store());
  clearStaleHandOverKeys();
  if (cl->verbose)
    engine::setDebugLogSink([](const std::string& line) { std::cerr << "bukva: " << line << "\n"; });

  AppSettings::use({build_settings::kStoreUrl, build_settings::kShareTitle, build_settings::kAnalyticsKey});
  uint32_t seed = cl->seedGiven ? cl->seed : std::random_device{}();
  engine::World world({content, seed});
  scene::registerAll(world);
  activateAnalytics(player->dir);

  int code = 0;
  auto check = [&world] { checkContent(world.resources()); };
  if (cl->drive || !cl->screenshot.empty()) check();
  if (cl->drive)
    code = headless::runDriver(world, std::cin, std::cout);
  else if (!cl->screenshot.empty())
    code = headless::runScreenshot(world, cl->screenshot, cl->after);
  else  // a window shows the game first: reading every file's header takes longer than the first frame
    code = sdl::runWindow(world, {cl->width, cl->height, startsFullscreen(*cl), cl->verbose, cl->renderer, check});
  world.quit();
  engine::Analytics::Deactivate();
  engine::PlayerPrefs::Use(nullptr);
  Family::Use(nullptr);
  return code;
}
