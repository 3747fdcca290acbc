// Measures a software frame of every screen while it animates, at 1280x720 and at 1920x1080: the world's
// step, the drawing of what changed and the present, each frame timed from the start of its step, as the
// window does with SDL's software renderer.
//
//   bench_screens [--content DIR] [--only SCREEN] [--rounds N] [--slowest N]
//
// Each screen is reached from a fresh start the way a child gets there (taps on the real content, a little
// progress so that nothing is locked) and every frame on the way is drawn and counted, in N rounds (3 by
// default), each frame at its fastest. The frames over the
// 8 ms a frame may take are listed with the step and the draw they spent it on. Last, the screen as it
// stands is drawn whole (as after a change of what covers what), the median of 20.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_common/sample_summary.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "platform/headless/commands.h"
#include "scene/scenes.h"

namespace {

using bench::Clock;
using bench::msSince;
constexpr float kFrame = 1.0f / 60;
constexpr double kBudgetMs = 8;

// A screen and the way there: "tap NAME", "press NAME", "release", "show NAME" (made active, as a test
// opens what a long press would), "rub NAME" (a finger rubbing it from top to bottom, a row a frame) and
// "wait SECONDS", every frame drawn.
struct Screen {
  const char* name;
  bool firstStart;
  std::vector<const char*> steps;
};

const std::vector<Screen> kScreens = {
    {"first start",
     true,
     {"wait 5", "tap CounterNext", "wait 1", "tap CategoryTile1", "tap CategoryTile3", "wait 1",
      "tap babyCategoryButton", "wait 4"}},
    {"menu", false, {"wait 3"}},
    {"alphabet", false, {"tap OpenAlphabet", "wait 3", "tap Level0", "wait 2", "tap Level5", "wait 2"}},
    {"letter panel", false, {"tap OpenLearningPath", "wait 2", "tap _prefLevelButton", "wait 1.5"}},
    {"path game", false, {"tap OpenLearningPath", "wait 1", "tap pnGame/PathLauncher/PlayGame", "wait 3"}},
    {"find the letter",
     false,
     {"tap OpenLearningPath", "wait 1", "tap pnGame/LetterLauncher/PlayGame", "wait 3"}},
    {"find the word",
     false,
     {"tap OpenLearningPath", "wait 1", "tap pnGame/FindWordLauncher/PlayGame", "wait 4"}},
    {"scratch",
     false,
     {"tap OpenLearningPath", "wait 1", "tap pnGame/ScratchLauncher/PlayGame", "wait 1",
      "rub scratchLvl/Letter1/Cover"}},
    {"letter writing",
     false,
     {"tap OpenLearningPath", "wait 1", "tap pnGame/TraceLauncher/PlayGame", "wait 3"}},
    {"catalogue", false, {"tap OpenLearningPath", "wait 1", "tap pnGameCatalogue", "wait 2"}},
    {"kid games", false, {"tap OpenKidGames", "wait 1.5", "tap BalloonLauncher/PlayGame", "wait 4"}},
    {"stickers", false, {"tap OpenStickers", "wait 3"}},
    {"trainer", false, {"tap OpenTrainer", "wait 1", "tap KeyМ", "wait 0.5", "tap KeyА", "wait 1"}},
    {"slide show", false, {"tap OpenSlideShow", "wait 3"}},
    {"parents' corner", false, {"show ParentsCorner", "wait 2"}},
};

// A frame and what it went on.
struct Frame {
  double stepMs = 0, drawMs = 0;
  std::string during;
  double total() const { return stepMs + drawMs; }
};

class Run {
 public:
  Run(const std::string& content, int width, int height, bool firstStart)
      : store_(engine::makeMemoryPrefs()), world_({content, 7}), width_(width), height_(height) {
    engine::PlayerPrefs::Use(store_.get());
    if (!firstStart) {
      store_->SetInt("FirstStart", 1);
      store_->SetInt("OneLoading", 1);
    }
    // The first three letters won, so that the kid games and the stickers are open.
    for (int letter = 0; letter < 3; ++letter)
      for (const char* game : {"PathGame", "ItemLetterGame", "FindWordGame", "ScratchGame"})
        store_->SetInt(game + std::to_string(letter), 3);
    store_->SetInt("AllStarCount", 36);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    scene::registerAll(world_);
    draw::usePictureReader(world_.resources());
    world_.LoadScene(0);
    world_.step(0);
    // As the window reads pictures: those of the first screen before its first frame, the rest after it.
    draw::prefetchShownPictures(world_, pictures_, width, height);
    scene_ = std::make_unique<draw::SceneRenderer>(renderer_.get(), world_, &pictures_);
    scene_->draw(width, height);
    draw::prefetchShownPictures(world_, pictures_, width, height, true);
    draw::prefetchScenePictures(world_, pictures_, width, height);
    // The window reads them behind its first screens, which stand long enough for it.
    pictures_.finish();
  }
  ~Run() {
    scene_.reset();
    world_.resources().onPictureLoaded(nullptr);  // the loader goes first
    engine::PlayerPrefs::Use(nullptr);
  }

  // False with the reason on stderr when a step cannot be taken.
  bool take(const std::string& step) {
    std::istringstream in(step);
    std::string verb, argument;
    in >> verb >> argument;
    try {
      act(verb, argument, step);
      return true;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_screens: cannot %s: %s\n", step.c_str(), e.what());
      return false;
    }
  }

  const std::vector<Frame>& timed() const { return frames_; }

  // The cost of drawing the screen as it stands, all of it, as after a change of what covers what.
  double wholeDrawMs(int count) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
      scene_->drawWholeNext();
      auto t0 = Clock::now();
      scene_->draw(width_, height_);
      SDL_RenderPresent(renderer_.get());
      samples.push_back(msSince(t0));
    }
    return bench::summarise(samples).median;
  }

 private:
  void frames(int count, const std::string& during) {
    for (int i = 0; i < count; ++i) {
      Frame f{.during = during};
      auto t0 = Clock::now();
      world_.step(kFrame);
      f.stepMs = msSince(t0);
      auto t1 = Clock::now();
      scene_->draw(width_, height_);
      SDL_RenderPresent(renderer_.get());
      f.drawMs = msSince(t1);
      frames_.push_back(std::move(f));
    }
  }

  void act(const std::string& verb, const std::string& argument, const std::string& step) {
    if (verb == "wait") return frames(static_cast<int>(std::atof(argument.c_str()) * 60), step);
    if (verb == "release") {
      world_.input().pointerUp(pointer_);
    } else if (verb == "show") {
      engine::GameObject* hidden = world_.FindIncludingInactive(argument);
      if (!hidden) throw std::runtime_error("there is no " + argument);
      hidden->SetActive(true);
    } else if (verb == "rub") {
      return rub(headless::activeObject(world_, argument), step);
    } else {
      pointer_ = headless::activeObject(world_, argument).worldCenter();
      world_.input().pointerDown(pointer_);
      if (verb == "tap") world_.input().pointerUp(pointer_);
    }
    frames(1, step);
  }

  // Down at the first point, a point a frame, up at the last.
  void rub(const engine::GameObject& object, const std::string& step) {
    // Rows 40 canvas units apart, over the whole card.
    std::vector<engine::Vec2> path = headless::rubbingPath(object, 40, 1);
    if (path.empty()) return;
    world_.input().pointerDown(path.front());
    for (const engine::Vec2& at : path) {
      world_.input().pointerMove(at);
      frames(1, step);
    }
    world_.input().pointerUp(path.back());
    frames(60, step);
  }

  struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  std::unique_ptr<engine::Prefs> store_;
  engine::World world_;
  int width_, height_;
  std::unique_ptr<SDL_Surface, SurfaceFree> surface_;
  std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
  draw::PictureLoader pictures_;
  std::unique_ptr<draw::SceneRenderer> scene_;
  engine::Vec2 pointer_;
  std::vector<Frame> frames_;
};

// Each frame at its fastest of the rounds: what other programs on the machine take is not the game's. The
// rounds play the same frames, the world's chances being seeded.
std::vector<Frame> fastest(const std::vector<Frame>& a, const std::vector<Frame>& b) {
  std::vector<Frame> best(a.begin(), a.begin() + static_cast<long>(std::min(a.size(), b.size())));
  for (size_t i = 0; i < best.size(); ++i)
    if (b[i].total() < best[i].total()) best[i] = b[i];
  return best;
}

// False when a frame went over the budget or the screen could not be reached.
bool measure(const std::string& content, const Screen& screen, int width, int height, int rounds,
             int slowest) {
  std::vector<Frame> frames;
  bool reached = true;
  double whole = 0;
  for (int round = 0; round < rounds; ++round) {
    Run run(content, width, height, screen.firstStart);
    for (const char* step : screen.steps) reached = run.take(step) && reached;
    frames = round == 0 ? run.timed() : fastest(frames, run.timed());
    double ms = run.wholeDrawMs(20);
    whole = round == 0 ? ms : std::min(whole, ms);
  }
  std::vector<double> totals;
  for (const Frame& f : frames) totals.push_back(f.total());
  bench::Summary s = bench::summarise(totals);
  long over = std::count_if(totals.begin(), totals.end(), [](double ms) { return ms > kBudgetMs; });
  std::printf(
      "%-16s %4dx%-4d %4zu frames: mean %5.2f  median %5.2f  p99 %5.2f  max %6.2f ms; %ld over %g ms; drawn "
      "whole %5.2f ms%s\n",
      screen.name, width, height, frames.size(), s.mean, s.median, s.p99, s.max, over, kBudgetMs, whole,
      reached ? "" : "  (NOT REACHED)");
  std::sort(frames.begin(), frames.end(),
            [](const Frame& a, const Frame& b) { return a.total() > b.total(); });
  for (int i = 0; i < slowest && i < static_cast<int>(frames.size()); ++i)
    if (frames[static_cast<size_t>(i)].total() > kBudgetMs)
      std::printf("    %6.2f ms (step %5.2f, draw %5.2f) during \"%s\"\n",
                  frames[static_cast<size_t>(i)].total(), frames[static_cast<size_t>(i)].stepMs,
                  frames[static_cast<size_t>(i)].drawMs, frames[static_cast<size_t>(i)].during.c_str());
  return reached && over == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = BUKVA_CONTENT_DIR, only;
  int slowest = 5, rounds = 3;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else if (arg == "--slowest" && i + 1 < argc) {
      slowest = std::atoi(argv[++i]);
    } else if (arg == "--rounds" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      rounds = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: bench_screens [--content DIR] [--only SCREEN] [--rounds N] [--slowest N]\n");
      return 2;
    }
  }
  bool ok = true;
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}})
    for (const Screen& screen : kScreens)
      if (only.empty() || only == screen.name)
        ok = measure(content, screen, width, height, rounds, slowest) && ok;
  return ok ? 0 : 1;
}
