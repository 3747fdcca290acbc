#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/draw/scene_renderer.h"
#include "platform/support/screenshot.h"

namespace draw {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using platform_test::place;

// A software target that keeps its pixels from frame to frame, as a window drawn by SDL's software
// renderer does.
struct Target {
  static constexpr int kWidth = 480, kHeight = 270;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  Uint32 at(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

// The pixels where two targets differ by more than `tolerance` in a channel.
int differing(const Target& a, const Target& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < Target::kHeight; ++y)
    for (int x = 0; x < Target::kWidth; ++x) {
      Uint32 p = a.at(x, y), q = b.at(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        int d = static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255);
        if (d > tolerance || d < -tolerance) {
          ++count;
          break;
        }
      }
    }
  return count;
}

// Random changes to a scene of panels, texts and a scroll view, each frame drawn over
// the last one (only what changed) and compared with the same frame drawn whole on a fresh target.
TEST(PartialRedraw, DrawingOnlyWhatChangedGivesTheWholeFrame) {
  const char* fixed = std::getenv("BUKVA_TEST_SEED");
  unsigned seed = fixed ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device{}();
  std::mt19937 random(seed);
  TempFolder folder;
  engine::World world{{folder.path().string(), 7}};
  GameObject& backdrop = place(world, nullptr, "Backdrop", {0, 0}, {1920, 1080});
  backdrop.AddComponent<engine::Image>().color = {0.2f, 0.3f, 0.4f, 1};
  GameObject& scroll = place(world, &backdrop, "Scroll", {300, 200}, {600, 400});
  scroll.AddComponent<engine::ScrollView>();
  std::vector<GameObject*> pieces;
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  for (int i = 0; i < 12; ++i) {
    GameObject* parent = i % 4 == 3 ? &scroll : &backdrop;
    GameObject& o = place(world, parent, "Piece" + std::to_string(i), {uniform(-800, 800), uniform(-450, 450)},
                          {uniform(40, 400), uniform(40, 300)});
    if (i % 3 == 0) {
      auto& label = o.AddComponent<engine::Text>();
      label.text = "Буква " + std::to_string(i);
      label.fontSize = 60;
    } else {
      auto& image = o.AddComponent<engine::Image>();
      image.color = {uniform(0, 1), uniform(0, 1), uniform(0, 1), i % 2 ? 1.0f : 0.6f};
      image.cornerRadius = i % 5 == 0 ? 20.0f : 0.0f;
    }
    pieces.push_back(&o);
  }
  Target kept;
  SceneRenderer keptScene(kept.renderer.get(), world);
  std::vector<std::string> steps;
  for (int step = 0; step < 150; ++step) {
    GameObject& o = *pieces[random() % pieces.size()];
    std::ostringstream what;
    what << o.name << ": ";
    switch (random() % 6) {
      case 0:
        o.rect.localPosition = {uniform(-900, 900), uniform(-500, 500), 0};
        what << "moved";
        break;
      case 1:
        o.rect.size = {uniform(10, 500), uniform(10, 400)};
        what << "resized";
        break;
      case 2:
        o.SetActive(!o.activeSelf());
        what << (o.activeSelf() ? "shown" : "hidden");
        break;
      case 3:
        if (auto* image = o.GetComponent<engine::Image>()) image->color.a = uniform(0, 1);
        if (auto* label = o.GetComponent<engine::Text>()) label->text += "ё";
        what << "recoloured or retexted";
        break;
      case 4:
        o.SetAsLastSibling();
        what << "brought to the front";
        break;
      case 5:
        o.rect.rotation = uniform(-30, 30);
        what << "turned";
        break;
    }
    steps.push_back(what.str());
    world.step(1 / 60.0f);
    keptScene.draw(Target::kWidth, Target::kHeight);
    SDL_RenderPresent(kept.renderer.get());
    Target fresh;
    SceneRenderer(fresh.renderer.get(), world).draw(Target::kWidth, Target::kHeight);
    SDL_RenderPresent(fresh.renderer.get());
    // SDL's software renderer samples the edge of a clipped shape a little differently: a few levels on a
    // pixel here and there. What was left behind or not drawn differs by far more.
    int off = differing(kept, fresh, 16);
    if (off > 0) {
      std::string last;
      for (size_t i = steps.size() > 5 ? steps.size() - 5 : 0; i < steps.size(); ++i) last += "\n  " + steps[i];
      FAIL() << off << " pixels differ after step " << step << " (seed " << seed << "); last steps:" << last;
    }
  }
}

}  // namespace
}  // namespace draw
