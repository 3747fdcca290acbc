/*
 * Lets a benchmark time and steer the windowed program. Environment variables switch on timing
 * reports on stderr, a closing time and a stream of commands from a file descriptor. A detached
 * thread splits that stream into lines, queues them and pushes an SDL event. runCommands empties
 * the queue and acts on the world in its caller's thread, so the reader thread itself never
 * touches the world.
 */
#include "platform/sdl/bench_hooks.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/world.h"

namespace sdl {

namespace {
// Taken while the program loads, before main.
const BenchHooks::Clock::time_point programStart = BenchHooks::Clock::now();

// The default argument is evaluated at each call, so msSinceStart() with no argument measures up
// to now.
double msSinceStart(BenchHooks::Clock::time_point at = BenchHooks::Clock::now()) {
  return std::chrono::duration<double, std::milli>(at - programStart).count();
}

// An event of its own: the first registered type is taken by the requests to come to the front.
Uint32 wakeEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

bool envIsOne(const char* name) {
  const char* v = std::getenv(name);
  return v && std::string(v) == "1";
}
}  // namespace

// Lines read on a thread of their own, which wakes the window's loop with an event for each.
struct BenchHooks::Commands {
  std::mutex mutex;
  std::deque<std::string> lines;

  static void read(std::shared_ptr<Commands> self, int fd) {
    std::string pending;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
      // A read may end inside a line, so the rest waits in `pending`: "ta" and then "p Play\n"
      // give "tap Play". Only text ended by a newline is queued.
      pending.append(buffer, static_cast<size_t>(n));
      for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        std::lock_guard lock(self->mutex);
        self->lines.push_back(pending.substr(0, end));
      }
      // One event is pushed for each read, whether it completed several lines or none, and the
      // lock is not held here.
      SDL_Event wake{};
      wake.type = wakeEvent();
      SDL_PushEvent(&wake);
    }
  }
};

BenchHooks::BenchHooks() {
  reportFirstFrame_ = envIsOne("BUKVA_BENCH_FIRST_FRAME");
  reportFrames_ = envIsOne("BUKVA_BENCH_FRAMES");
  if (const char* seconds = std::getenv("BUKVA_BENCH_SECONDS")) {
    char* end = nullptr;
    double s = std::strtod(seconds, &end);
    // Refuses empty text, trailing characters, negative numbers and NaN. The time counts from this
    // constructor, not from programStart.
    if (end != seconds && *end == '\0' && s >= 0)
      closeAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    else
      std::cerr << "bukva: ignoring BUKVA_BENCH_SECONDS=" << seconds << ": not a number of seconds\n";
  }
  if (const char* fd = std::getenv("BUKVA_BENCH_FD")) {
    commands_ = std::make_shared<Commands>();
    wakeEvent();  // registered here, on the window's thread
    // The thread holds its own reference to the queue, so the queue stays alive even if this
    // object is destroyed while the thread is blocked in a read.
    std::thread(Commands::read, commands_, std::atoi(fd)).detach();
  }
}

BenchHooks::~BenchHooks() = default;

double BenchHooks::processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The "frame" line gives the time at which presenting began, while "first-frame-ms" is read during
// this call and is printed once.
void BenchHooks::framePresented(Clock::time_point presentBegan, double workMs) {
  if (reportFrames_)
    std::cerr << std::fixed << std::setprecision(3) << "frame " << msSinceStart(presentBegan) << " "
              << processCpuMs() << " " << workMs << std::defaultfloat << std::endl;
  if (!reportFirstFrame_) return;
  reportFirstFrame_ = false;
  std::cerr << "first-frame-ms " << static_cast<long>(msSinceStart()) << std::endl;
}

bool BenchHooks::timeUp() const { return closeAt_ && Clock::now() >= *closeAt_; }

int BenchHooks::runCommands(engine::World& world) {
  if (!commands_) return 0;
  std::deque<std::string> lines;
  {
    // Only the swap happens under the lock, so the reader does not wait while commands run.
    std::lock_guard lock(commands_->mutex);
    lines.swap(commands_->lines);
  }
  int redraws = 0;
  for (const std::string& line : lines) {
    if (line.rfind("tap ", 0) == 0) {
      engine::GameObject* target = world.Find(line.substr(4));
      if (target) {
        world.input().pointerDown(target->worldCenter());
        world.input().pointerUp(target->worldCenter());
      }
      std::cerr << (target ? "tapped " : "no object ") << line.substr(4) << std::endl;
    } else if (line.rfind("redraw ", 0) == 0) {
      // Counts add up over the batch: "redraw 10" and "redraw 5" return 15. The drawing itself is
      // left to the caller.
      redraws += std::atoi(line.c_str() + 7);
    } else if (line == "quit") {
      world.requestQuit();
    }
  }
  return redraws;
}

// Prints the figures as they are passed, without dividing them by `count`.
void BenchHooks::redrawsDone(int count, double cpuMs, double wallMs) const {
  std::cerr << "redraws " << count << " cpu-ms " << cpuMs << " wall-ms " << wallMs << std::endl;
}

}  // namespace sdl
