#include "platform/sdl/bench_hooks.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace sdl {

namespace {
using Clock = std::chrono::steady_clock;
// Taken while the program loads, before main.
const Clock::time_point programStart = Clock::now();
}  // namespace

BenchHooks::BenchHooks() {
  const char* first = std::getenv("BUKVA_BENCH_FIRST_FRAME");
  reportFirstFrame_ = first && std::string(first) == "1";
  if (const char* seconds = std::getenv("BUKVA_BENCH_SECONDS")) {
    char* end = nullptr;
    double s = std::strtod(seconds, &end);
    if (end != seconds && *end == '\0' && s >= 0)
      closeAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    else
      std::cerr << "bukva: ignoring BUKVA_BENCH_SECONDS=" << seconds << ": not a number of seconds\n";
  }
}

void BenchHooks::framePresented() {
  if (!reportFirstFrame_) return;
  reportFirstFrame_ = false;
  auto ms = std::chrono::duration<double, std::milli>(Clock::now() - programStart).count();
  std::cerr << "first-frame-ms " << static_cast<long>(ms) << std::endl;
}

bool BenchHooks::timeUp() const { return closeAt_ && Clock::now() >= *closeAt_; }

}  // namespace sdl
