// make_content: generates the game's content folder (speech, sounds, pictures, letter lists,
// level data, fonts) from content/ and Debian packages, remaking only what changed.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <iostream>

#include "content_error.h"
#include "emoji_art.h"
#include "hashing.h"
#include "job_runner.h"
#include "options.h"
#include "plan.h"

namespace {

using namespace content;

void report(const std::string& message) { std::cerr << "[content] error: " << message << std::endl; }

void make_folder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw ContentError(folder.string() + ": cannot create folder (" + error.message() + ")");
}

// Runs every kind it can; a kind whose tool is missing is reported and skipped.
// Returns false when anything failed.
bool generate(const Options& options) {
  const ContentSource source = load_content_source(options.source);
  make_folder(options.out);
  make_folder(options.work);
  Manifest manifest(options.work / "manifest.json");
  JobRunner runner(options.out, manifest, hash_of_file("/proc/self/exe"));
  const PlanContext context{source, options.source, options.work};
  bool complete = true;

  runner.run("data", plan_data(context));
  try {
    const Espeak espeak = Espeak::find();
    runner.run("speech", plan_speech(context, espeak));
  } catch (const ContentError& error) {
    report(error.what());
    complete = false;
  }
  runner.run("sounds", plan_interface_sounds());
  try {
    const auto art = EmojiArt::prepare(options.work);
    runner.run("pictures", plan_pictures(context, *art));
  } catch (const ContentError& error) {
    report(error.what());
    complete = false;
  }
  runner.run("backgrounds", plan_backgrounds());

  // With a kind skipped its outputs are not in the plan: they must not be taken for stale.
  if (complete) manifest.remove_stale(options.out, runner.planned());
  manifest.save();
  if (runner.failures() > 0) report(std::to_string(runner.failures()) + " file(s) could not be made");
  return complete && runner.failures() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parse_options(argc, argv);
  } catch (const UsageError& error) {
    std::cerr << "make_content: " << error.what() << "\n" << usage << std::endl;
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  bool ok = false;
  try {
    ok = generate(options);
  } catch (const std::exception& error) {
    report(error.what());
  }
  IMG_Quit();
  SDL_Quit();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << "[content] " << (ok ? "done" : "FAILED") << " in "
            << static_cast<int>(took.count() * 10) / 10.0 << " s" << std::endl;
  return ok ? 0 : 1;
}
