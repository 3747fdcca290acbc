// The number formats of the menu's texts.
#include "menu/menu_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuTexts, ThePercentageRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int passed, levels, percent;
  };
  for (auto c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{67, 132, 51}, Case{66, 132, 50},
                 Case{0, 132, 0}, Case{132, 132, 100}})
    EXPECT_EQ(menuTexts::percentPassed(c.passed, c.levels), c.percent) << c.passed << "/" << c.levels;
}

TEST(MenuTexts, LettersAreAQuarterOfTheLevelsRoundedDown) {
  struct Case {
    int passed, letters;
  };
  for (auto c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{67, 16}, Case{131, 32}, Case{132, 33}})
    EXPECT_EQ(menuTexts::lettersPassed(c.passed), c.letters) << c.passed;
}

TEST(MenuTexts, TheStickerLabelIsEmptyUntilThereIsSomethingToCount) {
  EXPECT_EQ(menuTexts::stickerLabel(0, 0), "");
  EXPECT_EQ(menuTexts::stickerLabel(0, 1), "0/1");
  EXPECT_EQ(menuTexts::stickerLabel(4, 2), "4/2");
}

}  // namespace
