#include "platform/sdl/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/world.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "platform/sdl/bench_hooks.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/event_router.h"
#include "platform/sdl/openal_device.h"

namespace sdl {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr float kLongestStep = 0.1f;

struct DestroyWindow {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct DestroyRenderer {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowHandle = std::unique_ptr<SDL_Window, DestroyWindow>;
using RendererHandle = std::unique_ptr<SDL_Renderer, DestroyRenderer>;

// SDL_Quit when the window is gone.
struct SdlSession {
  ~SdlSession() { SDL_Quit(); }
};

RendererHandle makeRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!asked || SDL_strcasecmp(asked, "software") != 0) {
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
      return RendererHandle(r);
    std::cerr << "bukva: no accelerated drawing (" << SDL_GetError() << "); drawing in software\n";
  }
  // Software pictures go to the window as they are; showing them through a GPU texture would load a GL
  // driver for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

void startSound(engine::World& world) {
  std::string error;
  if (auto device = openAudioDevice(error))
    world.audio().setDevice(std::move(device));
  else
    std::cerr << "bukva: no sound: " << error << "\n";
}

// Runs frames until the window closes: events are handled as they come, the world steps once a frame
// with the real time that passed, and a frame is drawn only when the picture changed.
class FrameLoop {
 public:
  FrameLoop(SDL_Window* window, SDL_Renderer* renderer, engine::World& world)
      : window_(window),
        renderer_(renderer),
        world_(world),
        events_(window, renderer, world),
        scene_(renderer, world) {
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // Without an event source of its own, SDL waits by looking for events every millisecond; on such a
    // driver nothing can come, so the loop sleeps instead.
    std::string driver = SDL_GetCurrentVideoDriver();
    pollingDriver_ = driver == "offscreen" || driver == "dummy";
  }

  void run() {
    Clock::time_point last = Clock::now(), due = last;
    while (waitUntil(due)) {
      Clock::time_point start = Clock::now();
      float dt = std::chrono::duration<float>(start - last).count();
      last = start;
      world_.step(std::clamp(dt, 0.0f, kLongestStep));
      if (world_.quitRequested() || bench_.timeUp()) return;
      bool presented = drawIfChanged();
      // With vsync the present itself waits for the screen; the timer only keeps a runaway present in check.
      due = start + (presented && vsync_ ? kFrame / 2 : kFrame);
    }
  }

 private:
  // Handles events until `due`; false when the window closes.
  bool waitUntil(Clock::time_point due) {
    for (;;) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        auto outcome = events_.handle(event);
        if (outcome == EventRouter::Outcome::Quit) return false;
        if (outcome == EventRouter::Outcome::Redraw) redraw_ = true;
      }
      auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
      if (left <= 0) return true;
      if (pollingDriver_)
        SDL_Delay(static_cast<Uint32>(left));
      else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
    }
  }

  bool drawIfChanged() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return false;
    uint64_t fingerprint = scene_.fingerprint();
    if (!redraw_ && fingerprint == shown_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    scene_.draw(w, h);
    SDL_RenderPresent(renderer_);
    bench_.framePresented();
    shown_ = fingerprint;
    redraw_ = false;
    return true;
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  engine::World& world_;
  EventRouter events_;
  draw::SceneRenderer scene_;
  BenchHooks bench_;
  bool vsync_ = false;
  bool pollingDriver_ = false;
  bool redraw_ = true;
  uint64_t shown_ = 0;
};

// SDL falls back to its offscreen driver when there is no display; a window nobody can see is only
// wanted when asked for by name (benchmarks and tests set SDL_VIDEODRIVER).
bool invisibleByChance() {
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  bool invisible = driver == "offscreen" || driver == "dummy";
  return invisible && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

int runWindow(engine::World& world, const WindowOptions& options) {
  // The game asks for the screen to stay on when it needs it (keepScreenOn).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  bool opened = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!opened || invisibleByChance()) {
    std::cerr
        << "bukva: cannot open a window: " << (opened ? "no display" : SDL_GetError()) << "\n"
        << "bukva: without a display, use --screenshot FILE --after S for a picture, or --headless --drive\n";
    if (opened) SDL_Quit();
    return 1;
  }
  SdlSession session;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowHandle window(SDL_CreateWindow("Букварь", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags));
  RendererHandle renderer = window ? makeRenderer(window.get()) : nullptr;
  if (!renderer) {
    std::cerr << "bukva: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  if (options.verbose) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    std::cerr << "bukva: drawing with " << info.name << " on " << SDL_GetCurrentVideoDriver() << "\n";
  }
  startSound(world);
  world.setServices(std::make_unique<DesktopServices>());
  draw::usePictureReader(world.resources());
  world.LoadScene(0);
  FrameLoop(window.get(), renderer.get(), world).run();
  // What runs at quit no longer has a window to talk to.
  world.setServices(nullptr);
  return 0;
}

}  // namespace sdl
