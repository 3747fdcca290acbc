#pragma once
#include <chrono>
#include <optional>

namespace sdl {

// What tools/bench asks of the window through the environment: BUKVA_BENCH_FIRST_FRAME=1 prints
// "first-frame-ms N" on stderr once the first frame is on screen (N counted from the start of the
// program), and BUKVA_BENCH_SECONDS=S closes the window S seconds after it opened.
class BenchHooks {
 public:
  BenchHooks();
  void framePresented();
  bool timeUp() const;

 private:
  bool reportFirstFrame_ = false;
  std::optional<std::chrono::steady_clock::time_point> closeAt_;
};

}  // namespace sdl
