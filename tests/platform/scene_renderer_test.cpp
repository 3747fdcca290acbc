/*
 * Draws small scenes off screen and checks them by the colours of chosen pixels. In the main
 * fixture a test adds pieces to a world with a dark backdrop, calls shoot(), which steps the world
 * and takes a picture at half the canvas size, and then asks for colours by canvas position, with
 * the origin in the centre and y growing downward. Tests that need another world, direct access to
 * the renderer or another target size build their own. The letterbox tests check the mapping
 * between canvas and target both as numbers and in a drawn picture.
 */
#include "platform/draw/scene_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/support/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/support/screenshot.h"

namespace draw {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
using platform_test::colorNear;
using platform_test::place;
using platform_test::Screenshot;

constexpr SDL_Color kBackdrop{26, 26, 26, 255};  // Color{0.1, 0.1, 0.1}
constexpr SDL_Color kBar{0, 0, 0, 255};

Image& panel(engine::World& world, GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
             Color color) {
  Image& image = place(world, parent, name, position, size).AddComponent<Image>();
  image.color = color;
  return image;
}

// A picture two pixels wide: white on the left, mid grey on the right.
void writeHalves(const std::string& file) {
  // The picture has a single row, so px can be indexed without regard to the surface's pitch.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint32*>(s->pixels);
  px[0] = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  px[1] = SDL_MapRGBA(s->format, 128, 128, 128, 255);
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// The three colour tests exclude one another, and the wide limits let partly covered edge pixels
// of letters count or drop out without upsetting the result.
bool reddish(SDL_Color c) { return c.r > 150 && c.g < 80 && c.b < 80; }
bool bluish(SDL_Color c) { return c.b > 150 && c.r < 80 && c.g < 80; }
bool whitish(SDL_Color c) { return c.r > 150 && c.g > 150 && c.b > 150; }

// The canvas area (left, top, right, bottom) of white pixels within `half` of the centre.
std::array<float, 4> whiteArea(const Screenshot& shot, Vec2 half) {
  // Starts inside out, so the first white pixel sets all four sides; with no white pixel the
  // infinities remain.
  std::array<float, 4> area{INFINITY, INFINITY, -INFINITY, -INFINITY};
  // Two canvas units are one pixel of the half-size shot, so no pixel is skipped.
  for (float y = -half.y; y < half.y; y += 2)
    for (float x = -half.x; x < half.x; x += 2)
      if (whitish(shot.atCanvas({x, y})))
        area = {std::min(area[0], x), std::min(area[1], y), std::max(area[2], x), std::max(area[3], y)};
  return area;
}

// A backdrop and one piece on it, drawn at half the canvas size.
class SceneLooksTest : public ::testing::Test {
 protected:
  // The pictures have to be in the folder before a test loads them as sprites. The log sink
  // captures this fixture, so TearDown takes it away before the log is destroyed.
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "Sprites");
    writeHalves(folder.file("Sprites/halves.png"));
    std::ofstream(folder.file("Sprites/broken.png")) << "not a picture";
    engine::setDebugLogSink([this](const std::string& line) { log.push_back(line); });
    backdrop = &place(world, nullptr, "Backdrop", {0, 0}, {1920, 1080});
    backdrop->AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 1};
  }
  void TearDown() override { engine::setDebugLogSink(nullptr); }

  // Each call moves the world on by one frame, so changes made between two calls show in the
  // second shot.
  Screenshot shoot() {
    world.step(1 / 60.0f);
    return Screenshot(world, folder.file("shot.png"), 960, 540);
  }

  // Declared before the world, whose initialiser needs its path.
  TempFolder folder;
  engine::World world{{folder.path().string(), 7}};
  GameObject* backdrop = nullptr;
  std::vector<std::string> log;
};

TEST_F(SceneLooksTest, RoundedPanelLeavesItsCornersOut) {
  panel(world, backdrop, "Panel", {0, 0}, {300, 200}, {0, 1, 0, 1}).cornerRadius = 80;
  Screenshot shot = shoot();
  EXPECT_TRUE(colorNear(shot.atCanvas({0, 0}), {0, 255, 0, 255}));
  EXPECT_TRUE(colorNear(shot.atCanvas({-145, 0}), {0, 255, 0, 255}));
  // The rounding's centre for this corner is (-70, -20); the point lies 75 units from it both
  // ways, about 106 away and so beyond the radius of 80. The point at (-145, 0) has the same x but
  // lies on the straight part of the side.
  EXPECT_TRUE(colorNear(shot.atCanvas({-145, -95}), kBackdrop));
  EXPECT_TRUE(colorNear(shot.atCanvas({145, 95}), kBackdrop));
}

TEST_F(SceneLooksTest, PictureIsTintedAndKeepsItsProportions) {
  Image& picture = panel(world, backdrop, "Picture", {0, 0}, {200, 200}, {1, 0.5f, 0, 1});
  picture.sprite = world.resources().LoadSprite("Sprites/halves");
  ASSERT_TRUE(picture.sprite);
  Screenshot shot = shoot();
  // The tint multiplies the picture: white becomes (255, 128, 0) and grey 128 becomes (128, 64,
  // 0). Both points are in the middle of their half, away from the seam where scaling may mix the
  // two.
  EXPECT_TRUE(colorNear(shot.atCanvas({-50, 0}), {255, 128, 0, 255}));
  EXPECT_TRUE(colorNear(shot.atCanvas({50, 0}), {128, 64, 0, 255}));
  // 2:1 in a square: a band of 200 x 100 across the middle.
  EXPECT_TRUE(colorNear(shot.atCanvas({0, -70}), kBackdrop));
  EXPECT_TRUE(colorNear(shot.atCanvas({-95, 45}), {255, 128, 0, 255}));
}

// An opaque picture at full strength is copied rather than blended; faded, it still lets the backdrop through.
TEST_F(SceneLooksTest, AnOpaquePictureFadesLikeAnyOther) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 226, 26, 26));
  ASSERT_EQ(IMG_SavePNG(s, folder.file("Sprites/opaque.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  Image& left = panel(world, backdrop, "Whole", {-300, 0}, {200, 200}, {1, 1, 1, 1});
  Image& right = panel(world, backdrop, "Faded", {300, 0}, {200, 200}, {1, 1, 1, 0.5f});
  left.sprite = right.sprite = world.resources().LoadSprite("Sprites/opaque");
  Screenshot shot = shoot();
  EXPECT_TRUE(colorNear(shot.atCanvas({-300, 0}), {226, 26, 26, 255}));
  // Half of 226 and half of the backdrop's 26 make 126. Green and blue are 26 in both, so only red
  // can show the blending.
  EXPECT_TRUE(colorNear(shot.atCanvas({300, 0}), {126, 26, 26, 255}));
}

TEST_F(SceneLooksTest, UnreadablePictureIsReportedAndNotDrawn) {
  panel(world, backdrop, "Broken", {0, 0}, {200, 200}, {1, 1, 1, 1}).sprite =
      world.resources().LoadSprite("Sprites/broken");
  Screenshot shot = shoot();
  EXPECT_TRUE(colorNear(shot.atCanvas({0, 0}), kBackdrop));
  bool named = false;
  for (auto& line : log) named = named || line.find("broken.png") != std::string::npos;
  EXPECT_TRUE(named);
}

// Under an opaque panel over the whole canvas nothing shows, so nothing there is drawn (the broken picture
// is never even read); a translucent one or a smaller one hides nothing.
TEST_F(SceneLooksTest, WhatAWholeCanvasPanelHidesIsNotDrawn) {
  struct Case {
    Vec2 size;
    float alpha;
    bool hides;
  };
  for (auto [size, alpha, hides] : {Case{{1920, 1080}, 1, true}, Case{{1920, 1080}, 0.99f, false},
                                    Case{{1900, 1080}, 1, false}}) {
    // The fixture's log is shared by the cases; a message from an earlier one would pass for a
    // read in this one.
    log.clear();
    engine::World scene{{folder.path().string(), 7}};
    panel(scene, nullptr, "Broken", {0, 0}, {200, 200}, {1, 1, 1, 1}).sprite =
        scene.resources().LoadSprite("Sprites/broken");
    panel(scene, nullptr, "Curtain", {0, 0}, size, {0, 0, 1, alpha});
    scene.step(1 / 60.0f);
    Screenshot shot(scene, folder.file("curtain.png"), 960, 540);
    // At alpha 0.99 the blue is about 252 even over black, hence the tolerance of 4. The colour is
    // thus the same in all three cases, and only the log tells whether the picture below was
    // tried.
    EXPECT_TRUE(colorNear(shot.atCanvas({0, 0}), {0, 0, 255, 255}, 4));
    bool read = false;
    for (auto& line : log) read = read || line.find("cannot read the picture") != std::string::npos;
    EXPECT_EQ(read, !hides) << size.x << " " << alpha;
  }
}

TEST_F(SceneLooksTest, RadialFillQuarterCoversTheTopRight) {
  // A quarter of the circle fills one quadrant, and one point in the middle of each quadrant is
  // looked at.
  Image& pie = panel(world, backdrop, "Pie", {0, 0}, {200, 200}, {0, 0, 1, 1});
  pie.fillMethod = Image::Fill::Radial360;
  pie.fillAmount = 0.25f;
  Screenshot shot = shoot();
  EXPECT_TRUE(colorNear(shot.atCanvas({50, -50}), {0, 0, 255, 255}));
  for (Vec2 p : {Vec2{-50, -50}, Vec2{50, 50}, Vec2{-50, 50}})
    EXPECT_TRUE(colorNear(shot.atCanvas(p), kBackdrop));
}

TEST_F(SceneLooksTest, MarkupColoursItsOwnLettersOnly) {
  GameObject& label = place(world, backdrop, "Label", {0, 0}, {400, 200});
  auto& text = label.AddComponent<engine::Text>();
  text.text = "<color=#FF0000>Ш</color>Ш";
  text.fontSize = 150;
  text.color = {0, 0, 1, 1};
  Screenshot shot = shoot();
  // The two letters are the same, so their centred line has its middle at x = 0: the red one must
  // lie wholly to the left and the blue one to the right.
  int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
  for (int y = -100; y < 100; y += 2)
    for (int x = -200; x < 200; x += 2) {
      SDL_Color c = shot.atCanvas({static_cast<float>(x), static_cast<float>(y)});
      (x < 0 ? redLeft : redRight) += reddish(c);
      (x < 0 ? blueLeft : blueRight) += bluish(c);
    }
  EXPECT_GT(redLeft, 200);
  EXPECT_GT(blueRight, 200);
  EXPECT_EQ(blueLeft, 0);
  EXPECT_EQ(redRight, 0);
}

engine::Text& whiteLabel(engine::World& world, GameObject* parent, const std::string& text, Vec2 box,
                         int size) {
  // The colour is left at the default of Text, which the callers looking for white ink rely on.
  auto& label = place(world, parent, "Label", {0, 0}, box).AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  return label;
}

TEST_F(SceneLooksTest, BestFitShrinksTheTextIntoItsBox) {
  for (bool fit : {false, true}) {
    engine::Text& label = whiteLabel(world, backdrop, "Длинная подпись", {500, 150}, 100);
    label.bestFit = fit;
    // The area searched is larger than the 500 x 150 box, so text running over the box's edges is
    // seen.
    std::array<float, 4> ink = whiteArea(shoot(), {600, 300});
    bool inside = ink[0] >= -250 && ink[1] >= -75 && ink[2] <= 250 && ink[3] <= 75;
    EXPECT_EQ(inside, fit) << "bestFit " << fit;
    // Otherwise the oversized text of the first round would still be in the second round's shot.
    world.Destroy(label.gameObject());
  }
}

TEST_F(SceneLooksTest, AlignmentPutsTheTextAtItsSideOfTheBox) {
  engine::Text& label = whiteLabel(world, backdrop, "Ж", {600, 300}, 80);
  label.alignment = engine::Text::Align::TopLeft;
  std::array<float, 4> ink = whiteArea(shoot(), {300, 150});
  // The box runs from -300 to 300 across and from -150 to 150 down. The limits leave some room
  // because ink does not reach the edges of a letter's line; the one on the right side shows that
  // the whole letter is near the left.
  EXPECT_LT(ink[0], -270);
  EXPECT_LT(ink[1], -100);
  EXPECT_LT(ink[2], -150);
  label.alignment = engine::Text::Align::BottomRight;
  ink = whiteArea(shoot(), {300, 150});
  EXPECT_GT(ink[0], 150);
  EXPECT_GT(ink[2], 270);
  EXPECT_GT(ink[3], 100);
}

TEST_F(SceneLooksTest, DisabledButtonFadesItsSubtree) {
  Image& button = panel(world, backdrop, "Button", {0, 0}, {200, 200}, {1, 1, 1, 1});
  button.gameObject().AddComponent<engine::Button>().interactable = false;
  panel(world, &button.gameObject(), "Icon", {0, 0}, {50, 50}, {1, 0, 0, 1});
  Screenshot shot = shoot();
  // 0.55 of white over the backdrop, and of red over the faded white.
  EXPECT_TRUE(colorNear(shot.atCanvas({80, 0}), {152, 152, 152, 255}));
  // White: 0.55 * 255 + 0.45 * 26 = 152. Red on top of it: 0.55 * 255 + 0.45 * 152 = 208, with
  // 0.45 * 152 = 68 left in green and blue. The icon reaches only 25 units from the centre, so the
  // point at 80 shows the button alone.
  EXPECT_TRUE(colorNear(shot.atCanvas({0, 0}), {208, 68, 68, 255}));
  // One told not to fade keeps its look.
  button.gameObject().GetComponent<engine::Button>()->fadeWhenDisabled = false;
  Screenshot unfaded = shoot();
  EXPECT_TRUE(colorNear(unfaded.atCanvas({80, 0}), {255, 255, 255, 255}));
}

TEST_F(SceneLooksTest, AnimatorPoseScalesTheSubtreeAboutItsCentre) {
  Image& body = panel(world, backdrop, "Body", {-300, 0}, {200, 200}, {1, 1, 1, 1});
  panel(world, &body.gameObject(), "Dot", {80, 0}, {20, 20}, {1, 0, 0, 1});
  body.gameObject().AddComponent<engine::Animator>().motion = [](engine::Animator&) {
    engine::AnimPose pose;
    pose.scale = 0.5f;
    return pose;
  };
  Screenshot shot = shoot();
  // At half size the body reaches 50 units from its centre instead of 100, so this point is now
  // outside it.
  EXPECT_TRUE(colorNear(shot.atCanvas({-300 + 75, -75}), kBackdrop));
  // The dot moves with the body: its offset of 80 becomes 40 and its width of 20 becomes 10, which
  // leaves its old place empty.
  EXPECT_TRUE(colorNear(shot.atCanvas({-300 + 40, 0}), {255, 0, 0, 255}));
  EXPECT_TRUE(colorNear(shot.atCanvas({-300 + 80, 0}), kBackdrop));
}

TEST_F(SceneLooksTest, ScrollViewClipsWhatLiesOutside) {
  GameObject& view = place(world, backdrop, "Scroll", {0, 0}, {200, 100});
  view.AddComponent<engine::ScrollView>();
  panel(world, &view, "Wide", {0, 0}, {400, 50}, {1, 1, 0, 1});
  Screenshot shot = shoot();
  EXPECT_TRUE(colorNear(shot.atCanvas({90, 0}), {255, 255, 0, 255}));
  // The panel reaches to 200 but the view only to 100, so this point is cut off while the one at
  // 90 shows.
  EXPECT_TRUE(colorNear(shot.atCanvas({150, 0}), kBackdrop));
}

TEST_F(SceneLooksTest, ParticlesAreDrawnWhereTheyAre) {
  GameObject& burst = place(world, backdrop, "Burst", {200, 100}, {10, 10});
  auto& system = burst.AddComponent<engine::ParticleSystem>();
  system.style = engine::ParticleSystem::Style::Sparkle;
  system.count = 1;
  // With no speed and no gravity the single particle stays where it was born during the step.
  system.speed = 0;
  system.gravity = 0;
  system.palette = {{1, 0, 1, 1}};
  system.Play();
  Screenshot shot = shoot();
  ASSERT_EQ(system.particles().size(), 1u);
  // Particle positions are relative to their object, so its place on the canvas is added.
  EXPECT_TRUE(colorNear(shot.atCanvas(Vec2{200, 100} + system.particles()[0].position), {255, 0, 255, 255}));
}

// The frame in parts, as the screen walker reads it: without the texts the panel shows where the letter
// was; the texts alone are white on black; and each drawn text says where it went and at what size.
TEST_F(SceneLooksTest, TheFrameIsDrawnWithoutItsTextsOrWithTheTextsAlone) {
  panel(world, backdrop, "Panel", {0, 0}, {400, 300}, {1, 0, 0, 1});
  engine::Text& letter = whiteLabel(world, backdrop, "Ш", {300, 300}, 200);
  letter.color = {0, 0, 1, 1};
  engine::Text& fitted = whiteLabel(world, backdrop, "Длинная подпись", {300, 80}, 100);
  // Moved far below the letter, whose box ends at 150, so that its ink does not count in the
  // shares.
  fitted.gameObject().rect.localPosition = {0, 400, 0};
  fitted.bestFit = true;
  world.step(1 / 60.0f);
  // RGBA32 fixes the order of the bytes in memory, so they can be read as red, green and blue on
  // any machine. The surface is declared before the renderer that draws on it and so is destroyed
  // after it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SceneRenderer scene(renderer.get(), world);
  // The share of the letter's box drawn in a colour, at half the canvas size.
  auto share = [&](DrawParts parts, auto is) {
    scene.draw(960, 540, parts);
    // Carries out the drawing commands still queued, so that the surface's pixels can be read.
    SDL_RenderPresent(renderer.get());
    int hits = 0;
    // The letter's box is 300 units square around the centre: (-150 + 960) / 2 = 405 and (-150 +
    // 540) / 2 = 195, each 150 pixels long.
    for (int y = 195; y < 345; ++y)
      for (int x = 405; x < 555; ++x) {
        auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        hits += is(SDL_Color{p[0], p[1], p[2], 255});
      }
    return hits / (150.0f * 150.0f);
  };
  auto white = [](SDL_Color c) { return c.r > 240 && c.g > 240 && c.b > 240; };
  auto black = [](SDL_Color c) { return c.r < 15 && c.g < 15 && c.b < 15; };
  EXPECT_GT(share(DrawParts::All, bluish), 0.1f);
  EXPECT_EQ(share(DrawParts::NoTexts, bluish), 0);
  EXPECT_GT(share(DrawParts::NoTexts, reddish), 0.99f);
  EXPECT_GT(share(DrawParts::TextCoverage, white), 0.1f);
  EXPECT_EQ(share(DrawParts::TextCoverage, reddish), 0);
  EXPECT_GT(share(DrawParts::TextCoverage, black), 0.5f);

  scene.draw(960, 540, DrawParts::All);
  // Two entries after several draws: the list describes the latest frame and does not grow from
  // one to the next.
  ASSERT_EQ(scene.drawnTexts().size(), 2u);
  const DrawnText& drawn = scene.drawnTexts()[0];
  EXPECT_EQ(drawn.label, &letter);
  EXPECT_EQ(drawn.box.x, 405);
  EXPECT_EQ(drawn.box.w, 150);
  EXPECT_TRUE(SDL_HasIntersection(&drawn.text, &drawn.box));
  EXPECT_FLOAT_EQ(drawn.fontSize, 200) << "canvas units, whatever the target's size";
  EXPECT_LT(scene.drawnTexts()[1].fontSize, 100) << "shrunk to fit";
}

TEST_F(SceneLooksTest, UnwritableFileIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(saveScreenshot(world, folder.file("no/such/folder/shot.png"), 64, 36, error));
  EXPECT_NE(error.find("no/such/folder/shot.png"), std::string::npos) << error;
}

// The canvas in targets of other shapes: scaled to fit, centred, with black bars.
struct Target {
  int width, height;
  // The scale is target pixels per canvas unit; the offsets are the bars' thickness on one side,
  // in pixels.
  float scale, offsetX, offsetY;
};

// GoogleTest finds this by its name and uses it to show the parameter when a test fails.
void PrintTo(const Target& t, std::ostream* out) { *out << t.width << "x" << t.height; }

class LetterboxTest : public ::testing::TestWithParam<Target> {};

TEST_P(LetterboxTest, CanvasIsFittedAndCentred) {
  const Target t = GetParam();
  Viewport view = Viewport::fit(t.width, t.height);
  EXPECT_NEAR(view.scale, t.scale, 1e-3);
  EXPECT_NEAR(view.offsetX, t.offsetX, 0.01);
  EXPECT_NEAR(view.offsetY, t.offsetY, 0.01);
  for (Vec2 p : {Vec2{-700, -300}, Vec2{0, 0}, Vec2{959, 539}}) {
    // Takes a canvas point to target pixels by hand, moving the origin from the centre to the
    // corner, and expects toCanvas to bring it back.
    Vec2 back =
        view.toCanvas(view.offsetX + (p.x + 960) * view.scale, view.offsetY + (p.y + 540) * view.scale);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }

  TempFolder folder;
  engine::World world{{folder.path().string(), 1}};
  place(world, nullptr, "Backdrop", {0, 0}, {1920, 1080}).AddComponent<Image>().color = {1, 1, 1, 1};
  place(world, nullptr, "Mark", {-700, -300}, {100, 100}).AddComponent<Image>().color = {1, 0, 0, 1};
  Screenshot shot(world, folder.file("shot.png"), t.width, t.height);
  EXPECT_TRUE(colorNear(shot.atCanvas({-700, -300}), {255, 0, 0, 255}));
  EXPECT_TRUE(colorNear(shot.atCanvas({0, 0}), {255, 255, 255, 255}));
  // A shape that fits exactly has no bar to look at; otherwise the middle of the top or left bar
  // is sampled.
  if (t.offsetY > 2) {
    EXPECT_TRUE(colorNear(shot.at(t.width / 2, static_cast<int>(t.offsetY / 2)), kBar));
  }
  if (t.offsetX > 2) {
    EXPECT_TRUE(colorNear(shot.at(static_cast<int>(t.offsetX / 2), t.height / 2), kBar));
  }
}

// For 1000 x 1000 the width decides: 1080 * 1000 / 1920 = 562.5 pixels high, leaving (1000 -
// 562.5) / 2 = 218.75 above and below. For 2000 x 800 the height decides: 1920 * 800 / 1080 =
// 1422.22 wide, leaving 288.89 on each side.
INSTANTIATE_TEST_SUITE_P(Targets, LetterboxTest,
                         ::testing::Values(Target{1920, 1080, 1, 0, 0}, Target{1280, 720, 2 / 3.0f, 0, 0},
                                           Target{1000, 1000, 1000 / 1920.0f, 0, 218.75f},
                                           Target{2000, 800, 800 / 1080.0f, 288.89f, 0}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace draw
