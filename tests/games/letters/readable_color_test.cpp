// The letter on a marked tile stays readable on the level's highlight colour.
#include "games/letters/readable_color.h"

#include <gtest/gtest.h>

namespace {

// Checks the colour helpers that keep a letter legible on its background. readableOn() returns the
// wished colour where it shows well enough and otherwise black or white, as the table lists;
// deepenedOn() darkens a colour until it reaches a given contrast ratio. Both are judged by
// numbers, not by eye.
TEST(ReadableColor, TheWishedColourUnlessItWouldNotShow) {
  const engine::Color white = engine::Color::white(), black = engine::Color::black();
  struct Case {
    const char* name;
    engine::Color background, wished, shown;
  };
  const Case cases[] = {
      {"white on a deep violet", {0.45f, 0.42f, 0.93f, 1}, white, white},
      {"white on a light cyan", {0.42f, 0.93f, 0.92f, 1}, white, black},
      {"white on a pale yellow", {0.92f, 0.93f, 0.42f, 1}, white, black},
      {"white on the wrong stroke's red", {0.9f, 0.2f, 0.2f, 1}, white, white},
      {"black on a dark blue", {0.05f, 0.1f, 0.4f, 1}, black, white},
  };
  for (const Case& c : cases) EXPECT_EQ(readableOn(c.background, c.wished), c.shown) << c.name;
}

TEST(ReadableColor, ContrastIsMeasuredAsTheGuidelinesDoAndDeepeningStopsWhereItIsEnough) {
  const engine::Color white = engine::Color::white(), black = engine::Color::black();
  // The ratio is (lighter + 0.05) / (darker + 0.05) in luminance, so white on black gives 1.05 /
  // 0.05 = 21, the largest value possible.
  EXPECT_NEAR(contrastRatio(black, white), 21, 0.01);
  EXPECT_NEAR(contrastRatio(white, white), 1, 1e-6);
  EXPECT_NEAR(contrastRatio({0, 0.7931f, 1, 1}, white), 1.9, 0.05) << "the cyan of the letter panel";
  EXPECT_EQ(contrastRatio(white, {0.5f, 0.2f, 0.7f, 1}), contrastRatio({0.5f, 0.2f, 0.7f, 1}, white));

  const engine::Color sky{0.3f, 0.65f, 0.98f, 1}, ink{0.18f, 0.22f, 0.38f, 1};
  EXPECT_EQ(deepenedOn(white, ink, 4.5f), ink) << "already readable";
  for (float ratio : {3.0f, 4.5f}) {
    engine::Color deep = deepenedOn(white, sky, ratio);
    EXPECT_GE(contrastRatio(white, deep), ratio);
    // For 4.5 the result must lie from 4.5 up to 4.8, so simply returning black would fail.
    EXPECT_LT(contrastRatio(white, deep), ratio + 0.3f) << "no darker than it takes";
    // Blue over green is 0.98 / 0.65, about 1.51, and stays so when the channels are scaled down
    // together.
    EXPECT_NEAR(deep.b / deep.g, sky.b / sky.g, 0.01) << "the same hue";
  }
}

}  // namespace
