// The letter on a marked tile stays readable on the level's highlight colour.
#include "games/letters/readable_color.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadableColor, TheWishedColourUnlessItWouldNotShow) {
  const engine::Color white = engine::Color::white(), black = engine::Color::black();
  struct Case {
    const char* name;
    engine::Color background, wished, shown;
  };
  // White is wished on four backgrounds and kept on the violet and the red only. The last row
  // wishes for black and expects white, so the replacement is tried in both directions.
  const Case cases[] = {
      {"white on a deep violet", {0.45f, 0.42f, 0.93f, 1}, white, white},
      {"white on a light cyan", {0.42f, 0.93f, 0.92f, 1}, white, black},
      {"white on a pale yellow", {0.92f, 0.93f, 0.42f, 1}, white, black},
      {"white on the wrong stroke's red", {0.9f, 0.2f, 0.2f, 1}, white, white},
      {"black on a dark blue", {0.05f, 0.1f, 0.4f, 1}, black, white},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run names every failing case.
  for (const Case& c : cases) EXPECT_EQ(readableOn(c.background, c.wished), c.shown) << c.name;
}

}  // namespace
