// Every screen a child reaches right after the start finds its pictures read. The window reads the first
// screen's pictures before its first frame and every other picture of the scene behind it; here the same
// steps run on the simulated clock, the reading behind the first frame is let finish (the splash stands for
// two seconds, far longer than it takes), and a child taps through the screens as fast as frames allow,
// every frame drawn. A picture read on the spot while drawing is one that was not read ahead.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "platform/headless/commands.h"
#include "scene/scenes.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class PicturesReady : public testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    prefs_->SetInt("FirstStart", 1);
    engine::PlayerPrefs::Use(prefs_.get());
    scene::registerAll(world_);
    draw::usePictureReader(world_.resources());
    ASSERT_TRUE(surface_ && renderer_) << SDL_GetError();
  }
  void TearDown() override {
    world_.resources().onPictureLoaded(nullptr);
    engine::PlayerPrefs::Use(nullptr);
  }

  // The window's start: the scene built and its first screen's pictures asked for while the display opens,
  // the first frame, then every other picture of the scene.
  void start() {
    world_.LoadScene(0);
    draw::prefetchShownPictures(world_, loader_, kWidth, kHeight);
    world_.step(0);
    draw::prefetchShownPictures(world_, loader_, kWidth, kHeight);
    scene_.draw(kWidth, kHeight);
    draw::prefetchShownPictures(world_, loader_, kWidth, kHeight, true);
    draw::prefetchScenePictures(world_, loader_, kWidth, kHeight);
    loader_.finish();
  }

  void frame() {
    world_.step(headless::kFrameSeconds);
    world_.applyPendingSceneLoad();
    scene_.draw(kWidth, kHeight);
  }

  // Taps a point that a tap reaches, chosen by the seed, or now and then goes back.
  std::string tapSomething(std::mt19937& random) {
    headless::DriverState state{world_, {}};
    auto objects = headless::findCommand("tappable")->run(state, {})["objects"];
    if (objects.empty() || random() % 8 == 0) {
      world_.pressBackKey();
      frame();
      return "Back";
    }
    auto& chosen = objects[random() % objects.size()];
    engine::Vec2 at{chosen["x"].get<float>(), chosen["y"].get<float>()};
    world_.input().pointerDown(at);
    frame();
    world_.input().pointerUp(at);
    frame();
    return chosen["name"].get<std::string>();
  }

  std::unique_ptr<engine::Prefs> prefs_ = engine::makeMemoryPrefs();
  engine::World world_{{BUKVA_CONTENT_DIR, 3}};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{
      SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer};
  draw::PictureLoader loader_;
  draw::SceneRenderer scene_{renderer_.get(), world_, &loader_};
};

TEST_P(PicturesReady, EveryScreenTappedToRightAfterTheStartFindsItsPicturesRead) {
  start();
  std::mt19937 random(GetParam());
  std::vector<std::string> taps;
  for (int step = 0; step < 120 && !world_.quitRequested(); ++step) {
    std::set<std::string> loaded;
    for (const auto& sprite : world_.resources().loadedPictures()) loaded.insert(sprite->file);
    size_t before = loader_.readOnTheSpot().size();
    taps.push_back(tapSomething(random));
    // A picture the tap itself chose (a word for a key) cannot have been read before; every other one
    // was loaded with the scene, or after an earlier tap, and had time to be read since.
    for (size_t i = before; i < loader_.readOnTheSpot().size(); ++i)
      ASSERT_FALSE(loaded.count(loader_.readOnTheSpot()[i]))
          << loader_.readOnTheSpot()[i] << ", seed " << GetParam() << ", after the taps "
          << testing::PrintToString(taps);
    loader_.finish();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PicturesReady, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
