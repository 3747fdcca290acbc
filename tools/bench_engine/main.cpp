// Runs the headless world under a game-sized load, under the same load made `--scale` times larger (objects,
// routines, sources, trigger areas and delayed calls), and under the first load with many inactive objects
// added; prints the cost of a frame for each and how the larger loads compare with the first. Each load
// runs in a child process of its own, so that its peak memory is its own.
//
//   bench_engine [--seconds S] [--frames N] [--scale K] [--inactive N] [--only LABEL]

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench_load.h"
#include "engine/audio.h"
#include "engine/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

long peakRssKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

struct Options {
  double seconds = 3;
  long frames = 0;  // at most this many when not 0
  double scale = 10;
  double inactive = 20000;
  std::string only;  // run only the load of that label
};

struct Measured {
  long frames = 0;
  double stepSeconds = 0;  // in World::step
  double walkSeconds = 0;  // visiting what a renderer would draw
  int drawables = 0;
  size_t voices = 0;
};

// A second of measured frames; its own function, so that an instruction counter can count only these
// (valgrind --tool=callgrind --toggle-collect='*measuredSecond*').
[[gnu::noinline]] void measuredSecond(engine::World& world, Measured& m) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  for (int i = 0; i < 60; ++i) {
    auto t0 = Clock::now();
    world.step(kFrame);
    auto t1 = Clock::now();
    m.drawables = walkDrawables(world);
    auto t2 = Clock::now();
    m.stepSeconds += Seconds(t1 - t0).count();
    m.walkSeconds += Seconds(t2 - t1).count();
  }
  m.frames += 60;
}

Measured measure(engine::World& world, const Options& options) {
  for (int i = 0; i < 120; ++i) world.step(kFrame);  // every Start has run, the sounds overlap
  Measured m;
  while (m.stepSeconds + m.walkSeconds < options.seconds && (!options.frames || m.frames < options.frames))
    measuredSecond(world, m);
  m.voices = world.audio().voices().size();
  return m;
}

struct PerFrame {
  double stepUs = 0, walkUs = 0;
};

PerFrame runLoad(const char* label, const BenchLoad& load, const Options& options) {
  engine::World world;
  buildBenchLoad(world, load);
  Measured m = measure(world, options);
  auto frames = static_cast<double>(m.frames);
  PerFrame f{1e6 * m.stepSeconds / frames, 1e6 * m.walkSeconds / frames};
  std::printf(
      "%-9s %6d active + %5d inactive objects, %5d routines, %4d sources, %4d trigger areas, %5d delayed "
      "calls: world step %7.1f us + draw walk %6.1f us a frame (%ld frames), %d graphics, %zu voices, peak "
      "RSS "
      "%.1f MiB\n",
      label, load.activeObjects, load.inactiveObjects, load.routines, load.playingSources, load.triggerAreas,
      load.delayedCalls, f.stepUs, f.walkUs, m.frames, m.drawables, m.voices,
      static_cast<double>(peakRssKiB()) / 1024);
  std::fflush(stdout);
  return f;
}

// Runs the load in a child, which hands its figures back through a pipe.
bool runInChild(const char* label, const BenchLoad& load, const Options& options, PerFrame& out) {
  std::fflush(stdout);
  int ends[2];
  if (pipe(ends) != 0) {
    std::perror("bench_engine: pipe");
    return false;
  }
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("bench_engine: fork");
    return false;
  }
  if (pid == 0) {
    close(ends[0]);
    PerFrame f = runLoad(label, load, options);
    bool sent = write(ends[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
    std::_Exit(sent ? 0 : 1);
  }
  close(ends[1]);
  bool got = read(ends[0], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
  close(ends[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void compare(const char* label, const PerFrame& larger, const PerFrame& base) {
  std::printf("%-9s / base: world step %.2fx, draw walk %.2fx, whole frame %.2fx\n", label,
              larger.stepUs / base.stepUs, larger.walkUs / base.walkUs,
              (larger.stepUs + larger.walkUs) / (base.stepUs + base.walkUs));
}

bool readOption(int argc, char** argv, int& i, const char* name, double& value) {
  if (std::string(argv[i]) != name || i + 1 >= argc) return false;
  char* end = nullptr;
  value = std::strtod(argv[++i], &end);
  return end && *end == '\0' && value > 0;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    double frames = 0;
    if (readOption(argc, argv, i, "--seconds", o.seconds) || readOption(argc, argv, i, "--scale", o.scale) ||
        readOption(argc, argv, i, "--inactive", o.inactive))
      continue;
    if (readOption(argc, argv, i, "--frames", frames)) {
      o.frames = static_cast<long>(frames);
      continue;
    }
    if (std::string(argv[i]) == "--only" && i + 1 < argc) {
      o.only = argv[++i];
      continue;
    }
    std::cerr
        << "bench_engine: unknown or bad argument " << argv[i]
        << "\nusage: bench_engine [--seconds S] [--frames N] [--scale K] [--inactive N] [--only LABEL]\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;
  BenchLoad base;
  std::string largerLabel = "x" + std::to_string(static_cast<int>(options.scale));
  BenchLoad withInactive = base;
  withInactive.inactiveObjects = static_cast<int>(options.inactive);
  const std::vector<std::pair<std::string, BenchLoad>> loads = {
      {"base", base},
      {largerLabel, base.times(static_cast<int>(options.scale))},
      {"+inactive", withInactive}};
  if (!options.only.empty()) {
    for (auto& [label, load] : loads)
      if (label == options.only) return runLoad(label.c_str(), load, options), 0;
    std::cerr << "bench_engine: no load " << options.only << " (base, " << largerLabel << ", +inactive)\n";
    return 2;
  }
  std::vector<PerFrame> results(loads.size());
  for (size_t i = 0; i < loads.size(); ++i)
    if (!runInChild(loads[i].first.c_str(), loads[i].second, options, results[i])) return 1;
  compare(largerLabel.c_str(), results[1], results[0]);
  compare("+inactive", results[2], results[0]);
  return 0;
}
