// The number formats of the menu's texts.
#include "menu/menu_texts.h"

#include <gtest/gtest.h>

namespace {

// Exact halves go to the even whole number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
// 38, 5 of 8 is 62.5 and gives 62. Rounding halves up would fail on the first and the third.
TEST(MenuTexts, ThePercentageRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int passed, levels, percent;
  };
  for (auto c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{67, 132, 51}, Case{66, 132, 50},
                 Case{0, 132, 0}, Case{132, 132, 100}})
    EXPECT_EQ(menuTexts::percentPassed(c.passed, c.levels), c.percent) << c.passed << "/" << c.levels;
}

// Four passed levels make one letter, and the remainder is dropped: 131 / 4 is 32.75 and gives 32,
// so the 33rd letter takes all 132 levels.
TEST(MenuTexts, LettersAreAQuarterOfTheLevelsRoundedDown) {
  struct Case {
    int passed, letters;
  };
  for (auto c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{67, 16}, Case{131, 32}, Case{132, 33}})
    EXPECT_EQ(menuTexts::lettersPassed(c.passed), c.letters) << c.passed;
}

// One number above zero is enough for the label to appear. The first may exceed the second, as 4/2
// shows, and neither is clamped.
TEST(MenuTexts, TheStickerLabelIsEmptyUntilThereIsSomethingToCount) {
  EXPECT_EQ(menuTexts::stickerLabel(0, 0), "");
  EXPECT_EQ(menuTexts::stickerLabel(0, 1), "0/1");
  EXPECT_EQ(menuTexts::stickerLabel(4, 2), "4/2");
}

// The last digit picks the form (1, then 2 to 4, then the rest), but 11 to 14 take the third form.
// So 21 is "звезда" while 11 and 111 are "звёзд".
TEST(MenuTexts, CountsTakeTheRussianPluralForm) {
  struct Case {
    int n;
    std::string stars;
  };
  for (auto c : {Case{0, "0 звёзд"}, Case{1, "1 звезда"}, Case{2, "2 звезды"}, Case{4, "4 звезды"},
                 Case{5, "5 звёзд"}, Case{11, "11 звёзд"}, Case{12, "12 звёзд"}, Case{14, "14 звёзд"},
                 Case{21, "21 звезда"}, Case{23, "23 звезды"}, Case{111, "111 звёзд"},
                 Case{183, "183 звезды"}, Case{184, "184 звезды"}, Case{185, "185 звёзд"}})
    EXPECT_EQ(menuTexts::countOf(c.n, "звезда", "звезды", "звёзд"), c.stars);
}

// The second argument is the zero-based index of the current letter, and the line names the one
// after it: 0 gives "Б", 5 gives "Ё". Index 32 is the last letter and has no successor, so the
// line speaks of finishing the alphabet instead.
TEST(MenuTexts, TheGamesLeftLineSaysHowManyGamesInTheRightForm) {
  EXPECT_EQ(menuTexts::gamesLeftLine(1, 0), "осталось пройти 1 игру, чтобы открыть букву \"Б\"");
  EXPECT_EQ(menuTexts::gamesLeftLine(2, 5), "осталось пройти 2 игры, чтобы открыть букву \"Ё\"");
  EXPECT_EQ(menuTexts::gamesLeftLine(5, 5), "осталось пройти 5 игр, чтобы открыть букву \"Ё\"");
  EXPECT_EQ(menuTexts::gamesLeftLine(1, 32), "осталось пройти 1 игру, чтобы закончить азбуку");
}

// The letter comes in as a zero-based index and goes into the path as the letter itself, after the
// count when both are given.
TEST(MenuTexts, PhraseClipsAreNamedByKeyCountAndLetter) {
  EXPECT_EQ(menuTexts::saySound("menu"), "Music/Say/menu");
  EXPECT_EQ(menuTexts::saySound("new_letter", 1), "Music/Say/new_letter/Б");
  EXPECT_EQ(menuTexts::saySound("games_left", 2, 2), "Music/Say/games_left/2/В");
}

}  // namespace
