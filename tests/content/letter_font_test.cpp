// The letter font draws the school forms: Л has a flat top bar, not the point of the Greek Λ.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kPointSize = 240;

struct InkRows {
  int top = -1, bottom = -1, left = 1 << 30, right = -1;
  // The widest run of ink on a row a little below the top (the antialiased first row is thin).
  int topRun = 0;
};

// Renders one letter in white on nothing and measures where its ink (alpha above half) lies.
InkRows measure(const fs::path& font, const char* letter) {
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face(TTF_OpenFont(font.c_str(), kPointSize),
                                                           TTF_CloseFont);
  if (!face) return {};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
      TTF_RenderUTF8_Blended(face.get(), letter, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  if (!drawn) return {};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  auto inked = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    return row[x * 4 + 3] > 128;
  };
  InkRows ink;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (inked(x, y)) {
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
  if (ink.top < 0) return ink;
  const int probe = ink.top + std::max(2, (ink.bottom - ink.top) / 25);
  for (int x = 0, run = 0; x < rgba->w; ++x) {
    run = inked(x, probe) ? run + 1 : 0;
    ink.topRun = std::max(ink.topRun, run);
  }
  return ink;
}

class LetterFontTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(LetterFontTest, ElHasAFlatTopWiderThanAThirdOfTheLetter) {
  const fs::path font = fs::path(BUKVA_CONTENT_DIR) / "Fonts/main.ttf";
  const InkRows ink = measure(font, "Л");
  ASSERT_GE(ink.top, 0) << font << " drew no Л";
  const int width = ink.right - ink.left + 1;
  EXPECT_GT(ink.topRun * 3, width) << "top bar " << ink.topRun << " px of a " << width << " px wide Л";
}

// The measure itself: Comfortaa, the font the letters were drawn in before, has the pointed Λ form.
TEST_F(LetterFontTest, TheMeasureTellsThePointedFormFromTheFlatOne) {
  const fs::path pointed = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  if (!fs::exists(pointed)) GTEST_SKIP() << pointed << " is not installed";
  const InkRows ink = measure(pointed, "Л");
  ASSERT_GE(ink.top, 0);
  EXPECT_LT(ink.topRun * 3, ink.right - ink.left + 1);
}

}  // namespace
