// Runs the headless world under a game-sized load, then under the same load with many inactive objects
// added, and prints frames per second and peak memory for each. Each load runs in a child process of its
// own, so that its peak memory is its own.
//
//   bench_engine [--seconds S] [--inactive N]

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

struct Measured {
  long frames = 0;
  double stepSeconds = 0;  // in World::step
  double walkSeconds = 0;  // visiting what a renderer would draw
  int drawables = 0;
  size_t voices = 0;
};

Measured measure(engine::World& world, double seconds) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  for (int i = 0; i < 120; ++i) world.step(kFrame);  // every Start has run, the sounds overlap
  Measured m;
  while (m.stepSeconds + m.walkSeconds < seconds) {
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
  m.voices = world.audio().voices().size();
  return m;
}

void runLoad(const char* label, const BenchLoad& load, double seconds) {
  engine::World world;
  buildBenchLoad(world, load);
  Measured m = measure(world, seconds);
  auto frames = static_cast<double>(m.frames);
  double fps = frames / (m.stepSeconds + m.walkSeconds);
  std::printf(
      "%-9s %5d active + %5d inactive objects, %d routines, %d sources: %6.0f frames/s "
      "(world step %5.1f us + draw walk %5.1f us a frame), %d graphics, %zu voices, peak RSS %.1f MiB\n",
      label, load.activeObjects, load.inactiveObjects, load.routines, load.playingSources, fps,
      1e6 * m.stepSeconds / frames, 1e6 * m.walkSeconds / frames, m.drawables, m.voices,
      static_cast<double>(peakRssKiB()) / 1024);
  std::fflush(stdout);
}

bool runInChild(const char* label, const BenchLoad& load, double seconds) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("bench_engine: fork");
    return false;
  }
  if (pid == 0) {
    runLoad(label, load, seconds);
    std::_Exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool readOption(int argc, char** argv, int& i, const char* name, double& value) {
  if (std::string(argv[i]) != name || i + 1 >= argc) return false;
  char* end = nullptr;
  value = std::strtod(argv[++i], &end);
  return end && *end == '\0' && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  double inactive = 20000;
  for (int i = 1; i < argc; ++i) {
    if (readOption(argc, argv, i, "--seconds", seconds) || readOption(argc, argv, i, "--inactive", inactive))
      continue;
    std::cerr << "bench_engine: unknown or bad argument " << argv[i]
              << "\nusage: bench_engine [--seconds S] [--inactive N]\n";
    return 2;
  }
  BenchLoad base;
  BenchLoad withInactive = base;
  withInactive.inactiveObjects = static_cast<int>(inactive);
  bool ok = runInChild("base", base, seconds) && runInChild("+inactive", withInactive, seconds);
  return ok ? 0 : 1;
}
