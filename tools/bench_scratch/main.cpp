// Measures what scratching costs: one stroke of 200 px on a 512 x 512 cover (the brush swept along the
// path and the coverage grid updated), and whole frames of the scratch game while a finger rubs its card:
// the world's frame and the drawing of the scene, cover texture included, at the window's size.
//
//   bench_scratch [--content DIR] [--strokes N] [--frames N]
//
// Frames are drawn with SDL's software renderer, the slowest the window falls back to; with a display
// (SDL_VIDEODRIVER set) they are drawn in a real window as well.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/world.h"
#include "games/letters/LevelSpawner.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "scene/scenes.h"
#include "bench_common/sample_summary.h"

namespace {

using bench::Clock;
using bench::msSince;
using bench::Summary;
using bench::summarise;
constexpr float kFrame = 1.0f / 60;
constexpr double kFrameBudgetMs = 1000.0 / 60;

void print(const char* what, const Summary& s, const char* unit, double scale) {
  std::printf("%-52s mean %8.3f  median %8.3f  p99 %8.3f  max %8.3f %s\n", what, s.mean * scale,
              s.median * scale, s.p99 * scale, s.max * scale, unit);
}

// --- one stroke --------------------------------------------------------------------------------------------

// A 512 x 512 card whose cover is the letter Ж (or the whole square), the game's brush, strokes of 200 px in
// random places and directions, fed as one segment or as the ten moves of a finger over ten frames.
void benchStrokes(const std::string& content, int strokes) {
  engine::World world({content, 7});
  draw::usePictureReader(world.resources());
  engine::ScratchCard* card = nullptr;
  {
    engine::World::BuildScope scope(world);
    auto& object = world.CreateObject("Card");
    object.rect.size = {512, 512};
    object.AddComponent<engine::Image>();
    card = &object.AddComponent<engine::ScratchCard>();
    card->brushRadius = 40;  // the game's brush on its 640-unit card, in cover pixels
  }
  world.step(kFrame);
  std::mt19937 random(1);
  std::uniform_real_distribution<float> unit(0, 1);
  for (bool letter : {false, true}) {
    card->SetCover(letter ? world.resources().LoadGlyph("Fonts/main", "Ж") : nullptr);
    for (int moves : {1, 10}) {
      std::vector<double> samples;
      for (int i = 0; i < strokes; ++i) {
        if (i % 20 == 0) card->ResetCard();
        engine::Vec2 from{unit(random) * 312 - 156, unit(random) * 312 - 156};
        float angle = unit(random) * 6.2832f;
        engine::Vec2 step =
            engine::Vec2{std::cos(angle), std::sin(angle)} * (200.0f / static_cast<float>(moves));
        auto start = Clock::now();
        for (int m = 0; m < moves; ++m)
          card->Scratch(from + step * static_cast<float>(m), from + step * static_cast<float>(m + 1));
        samples.push_back(msSince(start));
      }
      std::string what = std::string("stroke of 200 px, ") + (moves == 1 ? "one move" : "ten moves") + ", " +
                         (letter ? "letter cover" : "square cover");
      print(what.c_str(), summarise(samples), "us", 1000);
    }
  }
}

// --- frames of the scratch game
// ------------------------------------------------------------------------------

struct Target {
  std::string name;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
  std::function<void()> present;
};

void openScratchGame(engine::World& world) {
  world.LoadScene(0);
  world.step(kFrame);
  auto* launcher = world.FindIncludingInactive("ScratchLauncher")->GetComponent<LevelSpawner>();
  launcher->LvlClicked(6);  // Ж
  for (int i = 0; i < 30; ++i) world.step(kFrame);
}

// A finger rubbing back and forth across the card, one move a frame, lifted at the end of each row.
class Rubbing {
 public:
  explicit Rubbing(engine::World& world) : world_(world) {}
  void next() {
    auto* cover = world_.Find("scratchLvl/Letter1/Cover");
    if (!cover) return;
    engine::WorldRect rect = cover->worldRect();
    float x = -0.45f + 0.9f * static_cast<float>(frame_ % 20) / 19,
          y = -0.45f + 0.05f * static_cast<float>(frame_ / 20 % 19);
    engine::Vec2 at = rect.center + engine::Vec2{x * rect.size.x, y * rect.size.y};
    if (frame_ % 20 == 0)
      world_.input().pointerDown(at);
    else if (frame_ % 20 == 19)
      world_.input().pointerUp(at);
    else
      world_.input().pointerMove(at);
    ++frame_;
  }

 private:
  engine::World& world_;
  long frame_ = 0;
};

void benchFrames(const std::string& content, Target& target, int frames) {
  engine::World world({content, 7});
  scene::registerAll(world);
  draw::usePictureReader(world.resources());
  openScratchGame(world);
  draw::SceneRenderer scene(target.renderer, world);
  Rubbing finger(world);
  for (bool rubbing : {false, true}) {
    std::vector<double> steps, draws;
    for (int i = 0; i < frames; ++i) {
      if (rubbing) finger.next();
      auto t0 = Clock::now();
      world.step(kFrame);
      steps.push_back(msSince(t0));
      auto t1 = Clock::now();
      scene.draw(target.width, target.height);
      target.present();
      draws.push_back(msSince(t1));
      // A fresh card when this one is done, so that the finger always scratches.
      if (!world.Find("scratchLvl/Letter1/Cover")) openScratchGame(world);
    }
    std::vector<double> total(steps.size());
    for (size_t i = 0; i < steps.size(); ++i) total[i] = steps[i] + draws[i];
    std::string label = target.name + (rubbing ? ", finger rubbing" : ", still");
    print((label + ": world frame").c_str(), summarise(steps), "ms", 1);
    print((label + ": drawing").c_str(), summarise(draws), "ms", 1);
    Summary whole = summarise(total);
    print((label + ": whole frame").c_str(), whole, "ms", 1);
    long late = std::count_if(total.begin(), total.end(), [](double ms) { return ms > kFrameBudgetMs; });
    std::printf("%-52s %ld of %d frames over %.1f ms\n", "", late, frames, kFrameBudgetMs);
  }
}

void benchSoftware(const std::string& content, int width, int height, int frames) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  Target target{"software " + std::to_string(width) + "x" + std::to_string(height), renderer.get(), width,
                height, [r = renderer.get()] { SDL_RenderPresent(r); }};
  benchFrames(content, target, frames);
}

// A real window, when there is a display to open one on.
void benchWindow(const std::string& content, int frames) {
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    std::printf("no display: the window itself is not measured\n");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::printf("no window: %s\n", SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Target target{std::string("window (") + info.name + ") 1280x720", renderer, 1280, 720,
                  [renderer] { SDL_RenderPresent(renderer); }};
    benchFrames(content, target, frames);
    SDL_DestroyRenderer(renderer);
  } else {
    std::printf("no window renderer: %s\n", SDL_GetError());
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool readCount(int argc, char** argv, int& i, const char* name, int& value) {
  if (std::string(argv[i]) != name || i + 1 >= argc) return false;
  value = std::atoi(argv[++i]);
  return value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = BUKVA_CONTENT_DIR;
  int strokes = 2000, frames = 600;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--content" && i + 1 < argc) {
      content = argv[++i];
      continue;
    }
    if (readCount(argc, argv, i, "--strokes", strokes) || readCount(argc, argv, i, "--frames", frames))
      continue;
    std::fprintf(stderr,
                 "bench_scratch: unknown or bad argument %s\nusage: bench_scratch [--content DIR] "
                 "[--strokes N] [--frames N]\n",
                 argv[i]);
    return 2;
  }
  auto store = engine::makeMemoryPrefs();
  engine::PlayerPrefs::Use(store.get());
  benchStrokes(content, strokes);
  benchSoftware(content, 1280, 720, frames);
  benchSoftware(content, 1920, 1080, frames);
  benchWindow(content, frames);
  engine::PlayerPrefs::Use(nullptr);
  return 0;
}
