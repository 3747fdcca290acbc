#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/draw/picture_pixels.h"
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
struct RedrawTarget {
  static constexpr int kWidth = 480, kHeight = 270;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  Uint32 at(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

// The pixels of `a` whose every channel is out of the range `b` has within a pixel of the same place,
// give or take `tolerance`. SDL's software renderer samples a shape or a scaled picture cut by the area
// drawn again up to a pixel off (what shows most on a scratched cover's sharp edges), which stays within
// that range; what was left behind or not drawn is wrong over its whole area.
int wrongPixels(const RedrawTarget& a, const RedrawTarget& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < RedrawTarget::kHeight; ++y)
    for (int x = 0; x < RedrawTarget::kWidth; ++x) {
      bool wrong = false;
      for (int shift = 0; shift < 32 && !wrong; shift += 8) {
        int low = 255, high = 0;
        for (int v = std::max(y - 1, 0); v <= std::min(y + 1, RedrawTarget::kHeight - 1); ++v)
          for (int u = std::max(x - 1, 0); u <= std::min(x + 1, RedrawTarget::kWidth - 1); ++u) {
            int c = static_cast<int>((b.at(u, v) >> shift) & 255);
            low = std::min(low, c), high = std::max(high, c);
          }
        int mine = static_cast<int>((a.at(x, y) >> shift) & 255);
        wrong = mine < low - tolerance || mine > high + tolerance;
      }
      count += wrong;
    }
  return count;
}

// Random changes to a scene of panels, texts, a scroll view and a scratch card, each frame drawn over
// the last one (only what changed) and compared with the same frame drawn whole on a fresh target.
TEST(PartialRedraw, DrawingOnlyWhatChangedGivesTheWholeFrame) {
  const char* fixed = std::getenv("BUKVA_TEST_SEED");
  unsigned seed = fixed ? static_cast<unsigned>(std::stoul(fixed)) : std::random_device{}();
  std::mt19937 random(seed);
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "Sprites");
  Surface cover(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(cover.get(), nullptr, SDL_MapRGBA(cover->format, 40, 200, 90, 255));
  ASSERT_EQ(IMG_SavePNG(cover.get(), folder.file("Sprites/cover.png").c_str()), 0);
  engine::World world{{folder.path().string(), 7}};
  usePictureReader(world.resources());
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
  GameObject& cardObject = place(world, &backdrop, "Card", {-300, 100}, {500, 400});
  cardObject.AddComponent<engine::Image>().sprite = world.resources().LoadSprite("Sprites/cover");
  auto& card = cardObject.AddComponent<engine::ScratchCard>();
  pieces.push_back(&cardObject);
  RedrawTarget kept;
  SceneRenderer keptScene(kept.renderer.get(), world);
  std::vector<std::string> steps;
  for (int step = 0; step < 150; ++step) {
    GameObject& o = *pieces[random() % pieces.size()];
    std::ostringstream what;
    what << o.name << ": ";
    switch (random() % 7) {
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
      case 6:
        card.Scratch(cardObject.worldCenter() + Vec2{uniform(-300, 300), uniform(-250, 250)},
                     cardObject.worldCenter() + Vec2{uniform(-300, 300), uniform(-250, 250)});
        what << "card scratched";
        break;
    }
    steps.push_back(what.str());
    world.step(1 / 60.0f);
    keptScene.draw(RedrawTarget::kWidth, RedrawTarget::kHeight);
    SDL_RenderPresent(kept.renderer.get());
    RedrawTarget fresh;
    SceneRenderer(fresh.renderer.get(), world).draw(RedrawTarget::kWidth, RedrawTarget::kHeight);
    SDL_RenderPresent(fresh.renderer.get());
    int off = wrongPixels(kept, fresh, 32);
    if (off > 0) {
      std::string last;
      for (size_t i = steps.size() > 5 ? steps.size() - 5 : 0; i < steps.size(); ++i) last += "\n  " + steps[i];
      FAIL() << off << " pixels are wrong after step " << step << " (seed " << seed << "); last steps:" << last;
    }
  }
}

}  // namespace
}  // namespace draw
