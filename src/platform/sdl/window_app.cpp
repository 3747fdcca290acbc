#include "platform/sdl/window_app.h"

#include <SDL.h>
#include <malloc.h>

#include <iostream>
#include <memory>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio.h"
#include "engine/data_dir.h"
#include "engine/world.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/picture_pixels.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/drawing_choice.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/front_request.h"
#include "platform/sdl/openal_device.h"
#include "platform/sdl/quiet_video_start.h"

namespace sdl {

namespace {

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

// The window is made once, for the renderer it will have (SDL would make an OpenGL renderer's window
// anew), and stays hidden until its first frame is ready.
WindowHandle makeWindow(const WindowOptions& options, Drawing drawing) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (drawing == Drawing::OpenGl) flags |= SDL_WINDOW_OPENGL;
  // Software pictures go to the window as they are; showing them through a GPU texture would load a GL
  // driver for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return WindowHandle(SDL_CreateWindow("Букварь", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags));
}

RendererHandle makeRenderer(SDL_Window* window, Drawing drawing) {
  if (drawing == Drawing::OpenGl) {
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
      return RendererHandle(r);
    std::cerr << "bukva: no accelerated drawing (" << SDL_GetError() << "); drawing in software\n";
  }
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

void startSound(engine::World& world) {
  std::string error;
  if (auto device = openAudioDevice(error))
    world.audio().setDevice(std::move(device));
  else
    std::cerr << "bukva: the game plays without sound: " << error << "\n";
}

// SDL falls back to its offscreen driver when there is no display; a window nobody can see is only
// wanted when asked for by name (benchmarks and tests set SDL_VIDEODRIVER).
bool invisibleByChance() {
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  bool invisible = driver == "offscreen" || driver == "dummy";
  return invisible && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

int runWindow(engine::World& world, const WindowOptions& options) {
  // Pictures decode on threads of their own, the sound mixes on another; each would keep a heap of its own,
  // which holds on to what it once held.
  mallopt(M_ARENA_MAX, 1);
  auto services = std::make_unique<DesktopServices>();
  DesktopServices& desktop = *services;
  world.setServices(std::move(services));
  // What runs at quit no longer has a window to talk to, nor pictures to read ahead.
  struct ForgetWindow {
    engine::World& world;
    ~ForgetWindow() {
      world.setServices(nullptr);
      world.resources().onPictureLoaded(nullptr);
    }
  } forget{world};
  draw::usePictureReader(world.resources());
  draw::PictureLoader pictures;
  std::optional<QuietVideoStart> quiet(std::in_place);
  // The scene is built on a thread of its own while SDL connects to the display, and the pictures it shows
  // as built (the splash) start decoding at once; once there is a display, the scene starts (what else it
  // shows first is decided as its objects start) and those pictures start decoding while SDL makes the
  // window. Nothing else touches the world until the builder is joined.
  std::promise<bool> displayOpened;
  std::jthread builder([&, opened = displayOpened.get_future()]() mutable {
    world.LoadScene(0);
    int width = options.fullscreen ? 0 : options.width, height = options.fullscreen ? 0 : options.height;
    draw::prefetchShownPictures(world, pictures, width, height);
    if (!opened.get()) return;
    world.step(0);
    draw::prefetchShownPictures(world, pictures, width, height);
  });
  // The game asks for the screen to stay on when it needs it (keepScreenOn).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  bool opened = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  displayOpened.set_value(opened && !invisibleByChance());
  if (!opened || invisibleByChance()) {
    std::cerr
        << "bukva: cannot open a window: " << (opened ? "no display" : SDL_GetError()) << "\n"
        << "bukva: without a display, use --screenshot FILE --after S for a picture, or --headless --drive\n";
    if (opened) SDL_Quit();
    return 1;
  }
  SdlSession session;
  std::string why;
  Drawing drawing = chooseDrawing(options.renderer, why);
  WindowHandle window = makeWindow(options, drawing);
  RendererHandle renderer = window ? makeRenderer(window.get(), drawing) : nullptr;
  if (!renderer) {
    std::cerr << "bukva: cannot open a window: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  if (options.verbose) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    std::cerr << "bukva: drawing with " << info.name << " on " << SDL_GetCurrentVideoDriver() << " (" << why
              << ")\n";
  }
  builder.join();
  quiet.reset();
  desktop.displayOpened(window.get());
  SDL_ShowWindow(window.get());
  FrontRequests front(engine::persistentDataPath());
  // The sound device takes a while to open, and the pictures the first frame does not show take a while to
  // read; the first frame waits for neither. They are read behind it, the hidden ones of this screen first.
  FrameLoop(window.get(), renderer.get(), world, &pictures).run([&] {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    draw::prefetchShownPictures(world, pictures, w, h, true);
    draw::prefetchScenePictures(world, pictures, w, h);
    startSound(world);
    if (options.afterFirstFrame) options.afterFirstFrame();
  });
  return 0;
}

}  // namespace sdl
