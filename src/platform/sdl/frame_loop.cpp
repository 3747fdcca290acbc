#include "platform/sdl/frame_loop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <thread>

#include "engine/audio.h"
#include "engine/world.h"

namespace sdl {

namespace {
constexpr double kLongestStep = 0.1;  // a stall longer than this is not caught up with
constexpr double kLongestSleep = 3600;
constexpr double kRestAfter = 0.25;  // a sleep this long lets the sound device rest when it is silent

bool claimsVsync(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

int displayHz(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window);
  return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}
}  // namespace

FrameLoop::FrameLoop(SDL_Window* window, SDL_Renderer* renderer, engine::World& world,
                     draw::PictureLoader* loader)
    : window_(window),
      renderer_(renderer),
      world_(world),
      events_(window, renderer, world),
      scene_(renderer, world, loader),
      pacer_(claimsVsync(renderer), displayHz(window)) {
  // Without an event source of its own, SDL waits by looking for events every millisecond; on such a
  // driver nothing can come, so the loop sleeps instead.
  std::string driver = SDL_GetCurrentVideoDriver();
  pollingDriver_ = driver == "offscreen" || driver == "dummy";
}

void FrameLoop::run(const std::function<void()>& firstFrameShown) {
  Clock::time_point last = Clock::now(), due = last;
  earliest_ = last;
  double longestStep = kLongestStep;
  bool shownFirst = false;
  while (waitUntil(due)) {
    Clock::time_point start = frameStart_ = Clock::now();
    double elapsed = std::chrono::duration<double>(start - last).count();
    last = start;
    redrawInARow(bench_.runCommands(world_));
    world_.step(static_cast<float>(std::clamp(elapsed, 0.0, longestStep)));
    if (world_.quitRequested() || bench_.timeUp()) return;
    bool presented = drawIfChanged();
    if (presented && !std::exchange(shownFirst, true)) firstFrameShown();
    earliest_ = pacer_.nextStart(start, presented);
    // A picture that changed may go on changing; one that stood still waits for what the world waits for.
    double idle = presented ? 0 : std::min(world_.idleSeconds(), kLongestSleep);
    if (idle >= kRestAfter) world_.audio().rest();
    due = idle < std::chrono::duration<double>(pacer_.period()).count()
              ? earliest_
              : start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(idle));
    // A planned sleep is real time the world has to catch up with.
    longestStep = std::max(idle, 0.0) + kLongestStep;
  }
}

bool FrameLoop::waitUntil(Clock::time_point due) {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      auto outcome = events_.handle(event);
      if (outcome == EventRouter::Outcome::Quit) return false;
      if (outcome == EventRouter::Outcome::Redraw) redraw_ = true;
      due = std::min(due, earliest_);
    }
    if (auto deadline = bench_.deadline()) due = std::min(due, *deadline);
    auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
    if (left <= 0) return true;
    int wait = static_cast<int>(std::min<long long>(left, INT_MAX));
    if (pollingDriver_)
      SDL_Delay(static_cast<Uint32>(std::min(wait, 20)));
    else
      SDL_WaitEventTimeout(nullptr, wait);
  }
}

bool FrameLoop::drawIfChanged() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return false;
  uint64_t fingerprint = scene_.fingerprint();
  if (!redraw_ && fingerprint == shown_) return false;
  if (redraw_) scene_.drawWholeNext();
  draw();
  shown_ = fingerprint;
  redraw_ = false;
  return true;
}

void FrameLoop::draw() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  scene_.draw(w, h);
  Clock::time_point drawn = Clock::now();
  std::this_thread::sleep_until(pacer_.presentNotBefore());
  Clock::time_point began = Clock::now();
  SDL_RenderPresent(renderer_);
  Clock::time_point ended = Clock::now();
  pacer_.presented(began, ended);
  using Ms = std::chrono::duration<double, std::milli>;
  bench_.framePresented(began, Ms(drawn - frameStart_ + (ended - began)).count());
}

void FrameLoop::redrawInARow(int count) {
  if (count <= 0) return;
  double cpu = BenchHooks::processCpuMs();
  Clock::time_point from = Clock::now();
  for (int i = 0; i < count; ++i) {
    frameStart_ = Clock::now();
    scene_.drawWholeNext();
    draw();
  }
  bench_.redrawsDone(count, BenchHooks::processCpuMs() - cpu,
                     std::chrono::duration<double, std::milli>(Clock::now() - from).count());
}

}  // namespace sdl
