// Drawing a scratch card (the cover with the erased cells taken out, kept up to date frame by frame) and the
// letter pictures drawn from a font.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/support/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/world.h"
#include "platform/draw/fingerprint.h"
#include "platform/draw/glyph_picture.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "platform/support/screenshot.h"

namespace draw {
namespace {

using engine::Image;
using engine::Vec2;
using platform_test::colorNear;
using platform_test::place;

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// One renderer drawing the same world again and again on 960 x 540 pixels, as the window does; each frame is
// read back before it is shown.
class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, engine::World& world) : renderer_(renderer), scene_(renderer, world) {}
  void draw() {
    scene_.draw(960, 540);
    pixels_.assign(960 * 540 * 4, 0);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), 960 * 4);
    SDL_RenderPresent(renderer_);
  }
  SDL_Color atCanvas(Vec2 p) const {
    size_t x = static_cast<size_t>((p.x + 960) / 2), y = static_cast<size_t>((p.y + 540) / 2);
    const uint8_t* px = pixels_.data() + (y * 960 + x) * 4;
    return {px[0], px[1], px[2], px[3]};
  }

 private:
  SDL_Renderer* renderer_;
  SceneRenderer scene_;
  std::vector<uint8_t> pixels_;
};

class ScratchDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "Sprites");
    Surface white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(white.get(), folder.file("Sprites/white.png").c_str()), 0);
    usePictureReader(world.resources());
  }

  TempFolder folder;
  engine::World world{{folder.path().string(), 7}};
};

// A red square under a blue cover; the finger crosses it one way and then the other, and the cover comes
// back.
void scratchAndLook(engine::World& world, SDL_Renderer* renderer, engine::ScratchCard* card) {
  Canvas canvas(renderer, world);
  canvas.draw();
  EXPECT_TRUE(colorNear(canvas.atCanvas({0, 0}), kBlue));

  uint64_t before = sceneFingerprint(world);
  card->Scratch({-150, 0}, {150, 0});
  EXPECT_NE(sceneFingerprint(world), before) << "the window draws the changed card";
  canvas.draw();
  for (float x : {-150.0f, 0.0f, 150.0f}) EXPECT_TRUE(colorNear(canvas.atCanvas({x, 0}), kRed)) << x;
  EXPECT_TRUE(colorNear(canvas.atCanvas({0, -120}), kBlue));

  card->Scratch({0, -150}, {0, 150});
  canvas.draw();
  EXPECT_TRUE(colorNear(canvas.atCanvas({0, -120}), kRed));
  EXPECT_TRUE(colorNear(canvas.atCanvas({-120, -120}), kBlue));

  card->ResetCard();
  canvas.draw();
  EXPECT_TRUE(colorNear(canvas.atCanvas({0, 0}), kBlue));
}

engine::ScratchCard* buildCoveredSquare(engine::World& world) {
  engine::ScratchCard* card = nullptr;
  {
    engine::World::BuildScope scope(world);
    place(world, nullptr, "Under", {0, 0}, {400, 400}).AddComponent<Image>().color = {1, 0, 0, 1};
    auto& cover = place(world, nullptr, "Cover", {0, 0}, {400, 400});
    auto& image = cover.AddComponent<Image>();
    image.color = {0, 0, 1, 1};
    image.sprite = world.resources().LoadSprite("Sprites/white");
    card = &cover.AddComponent<engine::ScratchCard>();
    card->resolution = 200;
  }
  world.step(1 / 60.0f);
  return card;
}

TEST_F(ScratchDrawingTest, WhereTheFingerWentWhatLiesUnderTheCoverShowsFrameByFrame) {
  engine::ScratchCard* card = buildCoveredSquare(world);
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32));
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  scratchAndLook(world, renderer.get(), card);
}

// The window's own renderer, where the machine has one (an offscreen GL context here).
TEST_F(ScratchDrawingTest, TheWindowsAcceleratedRendererShowsTheErasedCoverToo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the GL driver keeps allocations of its own that the leak check would count";
#endif
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("scratch", 0, 0, 960, 540, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer) {
    scratchAndLook(world, renderer, buildCoveredSquare(world));
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!renderer) GTEST_SKIP() << "no accelerated renderer: " << SDL_GetError();
}

// The reader sees what the renderer draws: the letter О as a ring of ink around an empty middle, filling most
// of its square; its outline only around the edges of the ink.
TEST_F(ScratchDrawingTest, ALetterPictureIsItsShapeAndItsOutlineARingAroundIt) {
  auto shape = world.resources().LoadGlyph("Fonts/missing", "О");
  auto outline = world.resources().LoadGlyph("Fonts/missing", "О", 8);
  ASSERT_EQ(shape->width, engine::Resources::kGlyphPixels);
  const int size = 512;
  std::vector<uint8_t> ink = world.resources().ReadAlpha(*shape, size, size);
  std::vector<uint8_t> ring = world.resources().ReadAlpha(*outline, size, size);
  ASSERT_EQ(ink.size(), static_cast<size_t>(size * size));
  ASSERT_EQ(ring.size(), ink.size());
  auto at = [&](const std::vector<uint8_t>& a, int x, int y) { return a[static_cast<size_t>(y * size + x)]; };

  int top = size, bottom = -1;
  for (int y = 0; y < size; ++y)
    if (at(ink, size / 2, y) > 128) top = std::min(top, y), bottom = std::max(bottom, y);
  EXPECT_NEAR(bottom - top, 0.86 * size, 6) << "the letter fills most of its square";
  EXPECT_NEAR((top + bottom) / 2.0, size / 2.0, 3) << "centred";
  EXPECT_EQ(at(ink, size / 2, size / 2), 0) << "the middle of О is open";

  int stroke = top + 10;  // inside the top of the ring of О
  EXPECT_EQ(at(ink, size / 2, stroke), 255);
  EXPECT_EQ(at(ring, size / 2, stroke), 0) << "the outline leaves the inside of the shape empty";
  EXPECT_GT(at(ring, size / 2, top - 3), 128) << "and lies just outside it";
  EXPECT_EQ(at(ring, 5, 5), 0);
}

TEST_F(ScratchDrawingTest, AGlyphCoverCountsOnlyTheLettersInk) {
  engine::ScratchCard* card = nullptr;
  {
    engine::World::BuildScope scope(world);
    auto& cover = place(world, nullptr, "Cover", {0, 0}, {512, 512});
    cover.AddComponent<Image>();
    card = &cover.AddComponent<engine::ScratchCard>();
  }
  world.step(1 / 60.0f);
  card->SetCover(world.resources().LoadGlyph("Fonts/missing", "I"));
  card->Scratch({-230, -250}, {-230, 250});  // down the empty left of I
  EXPECT_EQ(card->erasedShare(), 0);
  for (float x : {-80.0f, -40.0f, 0.0f, 40.0f, 80.0f}) card->Scratch({x, -250}, {x, 250});
  EXPECT_FLOAT_EQ(card->erasedShare(), 1) << "strokes down the whole of I";
  EXPECT_TRUE(card->fullyErased());
}

}  // namespace
}  // namespace draw
