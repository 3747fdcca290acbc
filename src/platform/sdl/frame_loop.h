#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/draw/scene_renderer.h"
#include "platform/sdl/bench_hooks.h"
#include "platform/sdl/event_router.h"
#include "platform/sdl/frame_pacer.h"

namespace engine {
class World;
}

namespace sdl {

// Runs frames until the window closes. Events are handled as they come; the world steps with the real time
// that passed, at most once a display period and 60 times a second (see FramePacer), and a frame is drawn
// only when the picture changed. While the
// picture stands still the loop sleeps until input comes or the world has something to do (a routine's
// wait, a delayed call, the end of a sound), so that a still screen costs nothing.
class FrameLoop {
 public:
  // The pictures that `loader` has read are taken from it.
  FrameLoop(SDL_Window* window, SDL_Renderer* renderer, engine::World& world, draw::PictureLoader* loader);
  // `firstFrameShown` runs once the first frame is on the screen.
  void run(const std::function<void()>& firstFrameShown);

 private:
  using Clock = std::chrono::steady_clock;
  // Handles events until `due`, or until the next frame may come once an event came; false when the window
  // closes.
  bool waitUntil(Clock::time_point due);
  bool drawIfChanged();
  void draw();
  void redrawInARow(int count);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  engine::World& world_;
  EventRouter events_;
  draw::SceneRenderer scene_;
  BenchHooks bench_;
  FramePacer pacer_;
  bool pollingDriver_ = false;
  bool redraw_ = true;
  uint64_t shown_ = 0;
  Clock::time_point earliest_;    // the next frame comes no sooner
  Clock::time_point frameStart_;  // when the frame under way began
};

}  // namespace sdl
