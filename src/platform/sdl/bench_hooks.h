#pragma once
#include <chrono>
#include <memory>
#include <optional>

namespace engine {
class World;
}

namespace sdl {

// What tools/bench asks of the window through the environment:
// - BUKVA_BENCH_FIRST_FRAME=1 prints "first-frame-ms N" on stderr once the first frame is on screen, N
//   counted from the start of the program;
// - BUKVA_BENCH_SECONDS=S closes the window S seconds after it opened;
// - BUKVA_BENCH_FRAMES=1 prints "frame MS CPU-MS WORK-MS" for every frame put on screen: when its present
//   began, since the start of the program; the CPU the process has used so far; and how long the frame took
//   from the start of its step to the end of its present, less the time it was held for its turn;
// - BUKVA_BENCH_FD=N takes commands from file descriptor N, one a line: "tap NAME" taps the centre of that
//   object, "redraw N" draws N frames in a row and prints "redraws N cpu-ms C wall-ms W", "quit" closes the
//   window.
class BenchHooks {
 public:
  using Clock = std::chrono::steady_clock;

  BenchHooks();
  ~BenchHooks();
  BenchHooks(const BenchHooks&) = delete;
  BenchHooks& operator=(const BenchHooks&) = delete;

  void framePresented(Clock::time_point presentBegan, double workMs);
  bool timeUp() const;
  // When the window must look again, whatever else happens.
  std::optional<Clock::time_point> deadline() const { return closeAt_; }
  // Carries out the commands that came; the number of frames to draw in a row.
  int runCommands(engine::World& world);
  void redrawsDone(int count, double cpuMs, double wallMs) const;
  static double processCpuMs();

 private:
  struct Commands;
  bool reportFirstFrame_ = false;
  bool reportFrames_ = false;
  std::optional<Clock::time_point> closeAt_;
  std::shared_ptr<Commands> commands_;
};

}  // namespace sdl
