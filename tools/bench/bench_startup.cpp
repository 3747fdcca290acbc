// Measures the start of the game on SDL's offscreen video driver with the software renderer:
//   bench_startup [BUKVA] [--content DIR] [--seconds S]
// prints the time from starting the process to its first frame on screen, the peak memory, and the CPU
// used over S seconds (default 3) of a still screen, each beside its target. The content is the folder
// beside BUKVA unless given. Exit code 1 when a target is
// missed, 2 when the game could not be measured.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "game_process.h"
#include "process_stats.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kFirstFrameTargetMs = 150;
constexpr double kMemoryTargetMb = 60;
constexpr double kIdleCpuTargetPercent = 2;
constexpr double kSettleSeconds = 1;  // after the first frame, before the still screen is measured

struct Options {
  fs::path game;
  fs::path content;
  double seconds = 3;
};

bool parse(int argc, char** argv, Options& options) {
  std::error_code ec;
  options.game = fs::read_symlink("/proc/self/exe", ec).parent_path() / "bukva";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      options.seconds = std::atof(argv[++i]);
      if (options.seconds <= 0) return false;
    } else if (arg == "--content" && i + 1 < argc) {
      options.content = argv[++i];
    } else if (arg.rfind("--", 0) != 0) {
      options.game = arg;
    } else {
      return false;
    }
  }
  return true;
}

fs::path makeTempFolder(const char* pattern) {
  std::string name = (fs::temp_directory_path() / pattern).string();
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder " + name);
  return name;
}

bool report(const char* what, double value, const char* unit, double target) {
  bool ok = value < target;
  std::printf("%-12s %8.1f %-3s (target < %g %s)%s\n", what, value, unit, target, unit, ok ? "" : "  OVER");
  return ok;
}

int measure(const Options& options) {
  fs::path data = makeTempFolder("bukva-bench-data-XXXXXX");
  fs::path content = options.content.empty() ? options.game.parent_path() / "content" : options.content;
  fs::path emptyContent;
  if (!fs::is_directory(content)) {
    std::cerr << "bench_startup: " << content << " not found; measuring with no content\n";
    content = emptyContent = makeTempFolder("bukva-bench-content-XXXXXX");
  }
  double runSeconds = kSettleSeconds + options.seconds + 1;
  Clock::time_point started = Clock::now();
  bench::GameProcess game({options.game.string(), "--data-dir", data.string(), "--content", content.string()},
                          {"SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "ALSOFT_DRIVERS=null",
                           "BUKVA_BENCH_FIRST_FRAME=1", "BUKVA_BENCH_SECONDS=" + std::to_string(runSeconds)});
  std::string line = game.waitForLine("first-frame-ms ");
  double firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  if (line.empty()) {
    std::cerr << "bench_startup: the game showed no frame; it said:\n" << game.output();
    return 2;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
  double cpuBefore = bench::cpuSeconds(game.pid());
  Clock::time_point stillFrom = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(options.seconds));
  double cpuAfter = bench::cpuSeconds(game.pid());
  double still = std::chrono::duration<double>(Clock::now() - stillFrom).count();
  long peakKb = bench::peakMemoryKb(game.pid());
  game.readToEnd();
  int code = game.wait();
  fs::remove_all(data);
  if (!emptyContent.empty()) fs::remove_all(emptyContent);
  if (cpuBefore < 0 || cpuAfter < 0 || peakKb < 0 || code != 0) {
    std::cerr << "bench_startup: the game ended before it was measured (exit " << code << "); it said:\n"
              << game.output();
    return 2;
  }
  std::printf("%s (%s)\n", options.game.c_str(), line.c_str());
  bool ok = report("first frame", firstFrameMs, "ms", kFirstFrameTargetMs);
  ok = report("peak memory", static_cast<double>(peakKb) / 1024, "MB", kMemoryTargetMb) && ok;
  ok = report("idle CPU", 100 * (cpuAfter - cpuBefore) / still, "%", kIdleCpuTargetPercent) && ok;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: bench_startup [BUKVA] [--content DIR] [--seconds S]\n";
    return 2;
  }
  try {
    return measure(options);
  } catch (const std::exception& e) {
    std::cerr << "bench_startup: " << e.what() << "\n";
    return 2;
  }
}
