// Measures what tracing a letter costs: judging one move of the finger against the stroke (over every
// stroke of the 66 letter forms, with moves a frame of a slow and of a fast finger apart), and whole
// frames of the letter-writing game at Ж while a finger traces its strokes, one move a frame: the world's
// frame and the drawing with SDL's software renderer (the slowest the window falls back to).
//
//   bench_trace [--content DIR] [--frames N]

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "games/letters/LevelSpawner.h"
#include "games/letters/TraceBoard.h"
#include "games/letters/stroke_ink.h"
#include "games/letters/stroke_trace.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "scene/scenes.h"
#include "bench_common/sample_summary.h"

namespace {

using bench::Clock;
using bench::msSince;
constexpr float kFrame = 1.0f / 60;
constexpr double kFrameBudgetMs = 1000.0 / 60;

// Mean, median, 99th percentile and largest of the samples, scaled, on one line.
void report(const std::string& what, const std::vector<double>& samples, const char* unit, double scale) {
  if (samples.empty()) return;
  bench::Summary s = bench::summarise(samples);
  std::printf("%-56s mean %8.3f  median %8.3f  p99 %8.3f  max %8.3f %s  (%zu)\n", what.c_str(), s.mean * scale,
              s.median * scale, s.p99 * scale, s.max * scale, unit, samples.size());
}

// --- one move ---------------------------------------------------------------------------------------------

void benchMoves(const std::string& content) {
  std::ifstream in(content + "/strokes.json");
  std::vector<std::string> problems;
  LetterStrokes letters = readLetterStrokes(nlohmann::json::parse(in, nullptr, false), problems);
  if (letters.empty()) {
    std::printf("no strokes in %s/strokes.json\n", content.c_str());
    return;
  }
  // A finger of 0.3 board a second at 60 moves a second, and one ten times as fast.
  for (float step : {0.005f, 0.05f}) {
    std::vector<double> samples;
    for (int repeat = 0; repeat < 20; ++repeat)
      for (const auto& [letter, strokes] : letters) {
        float tolerance = traceTolerance(strokes);
        for (const auto& stroke : strokes) {
          StrokeTrace trace(stroke, tolerance);
          trace.begin(stroke.front());
          float length = lengthOf(stroke);
          for (float along = step; along <= length && trace.state() == StrokeTrace::State::Tracing; along += step) {
            engine::Vec2 at = strokeInk::pointAlong(stroke, along / length);
            auto start = Clock::now();
            trace.moveTo(at);
            samples.push_back(msSince(start));
          }
        }
      }
    report(std::string("one move of ") + (step < 0.01f ? "a slow" : "a fast") + " finger, every stroke",
           samples, "us", 1000);
  }
}

// --- frames of the game -----------------------------------------------------------------------------------

TraceBoard* openGame(engine::World& world) {
  world.LoadScene(0);
  world.step(kFrame);
  auto* launcher = world.FindIncludingInactive("TraceLauncher")->GetComponent<LevelSpawner>();
  launcher->LvlClicked(7);  // Ж
  for (int i = 0; i < 30; ++i) world.step(kFrame);
  return world.FindIncludingInactive("TraceBoard")->GetComponent<TraceBoard>();
}

// A finger along the stroke to draw, one move a frame, lifted at its end; a fresh game when one is won.
class Finger {
 public:
  Finger(engine::World& world, TraceBoard* board) : world_(&world), board_(board) {}
  void next() {
    if (!board_ || board_->waiting() || board_->strokeIndex() >= board_->strokeCount()) return;
    const StrokeLine& stroke = board_->currentStrokes()[static_cast<size_t>(board_->strokeIndex())];
    float share = std::min(1.0f, static_cast<float>(move_) * 0.01f / std::max(lengthOf(stroke), 0.01f));
    engine::Vec2 at = board_->canvasPoint(strokeInk::pointAlong(stroke, share));
    if (move_ == 0)
      world_->input().pointerDown(at);
    else if (share >= 1 || board_->strokeIndex() != stroke_)
      world_->input().pointerUp(at), move_ = -1;
    else
      world_->input().pointerMove(at);
    stroke_ = board_->strokeIndex();
    ++move_;
  }

 private:
  engine::World* world_;
  TraceBoard* board_;
  int move_ = 0, stroke_ = 0;
};

void benchFrames(const std::string& content, int width, int height, int frames) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  engine::World world({content, 7});
  scene::registerAll(world);
  draw::usePictureReader(world.resources());
  TraceBoard* board = openGame(world);
  draw::SceneRenderer scene(renderer.get(), world);
  for (bool tracing : {false, true}) {
    Finger finger(world, board);
    std::vector<double> steps, draws, total;
    for (int i = 0; i < frames; ++i) {
      if (tracing) finger.next();
      auto t0 = Clock::now();
      world.step(kFrame);
      steps.push_back(msSince(t0));
      auto t1 = Clock::now();
      scene.draw(width, height);
      SDL_RenderPresent(renderer.get());
      draws.push_back(msSince(t1));
      total.push_back(steps.back() + draws.back());
      if (world.Find("victoryPn")) {
        board = openGame(world);
        finger = Finger(world, board);
      }
    }
    std::string label = "software " + std::to_string(width) + "x" + std::to_string(height) +
                        (tracing ? ", finger tracing" : ", still");
    report(label + ": world frame", steps, "ms", 1);
    report(label + ": drawing", draws, "ms", 1);
    report(label + ": whole frame", total, "ms", 1);
    long late = std::count_if(total.begin(), total.end(), [](double ms) { return ms > kFrameBudgetMs; });
    std::printf("%-56s %ld of %d frames over %.1f ms\n", "", late, frames, kFrameBudgetMs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = BUKVA_CONTENT_DIR;
  int frames = 600;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--frames" && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "bench_trace: unknown or bad argument %s\nusage: bench_trace [--content DIR] [--frames N]\n",
                   argv[i]);
      return 2;
    }
  }
  auto store = engine::makeMemoryPrefs();
  engine::PlayerPrefs::Use(store.get());
  benchMoves(content);
  benchFrames(content, 1280, 720, frames);
  benchFrames(content, 1920, 1080, frames);
  engine::PlayerPrefs::Use(nullptr);
  return 0;
}
