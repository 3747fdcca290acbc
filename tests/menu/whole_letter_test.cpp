// A whole letter from a fresh store: the child plays А in all four games of the learning path, as a child
// plays them, and the path opens Б.
#include <gtest/gtest.h>

#include "menu/support/menu_game.h"

namespace {

TEST_F(MenuTest, AllFourGamesWonAtTheFirstLetterOpenTheNextOne) {
  launch();
  game->tap("OpenLearningPath");
  ASSERT_EQ(game->text("currentWord"), "А");
  EXPECT_EQ(game->text("wordProgressTxt"), "осталось пройти 4 игры, чтобы открыть букву \"Б\"");
  const char* const gamesLeft[] = {"3 игры", "2 игры", "1 игру"};
  for (size_t g = 0; g < kPathOnly.size(); ++g) {
    const char* launcher = kPathOnly[g].launcher;
    winGame(kPathOnly[g].id);
    game->run(4.5f);
    ASSERT_TRUE(game->active("victoryPn")) << launcher;
    EXPECT_EQ(game->text("victoryLearnedLetter"), "А");
    EXPECT_EQ(get(kStarPrefixes[g] + "0"), 3) << launcher;
    game->tap("VictoryHome");
    if (g + 1 < kPathOnly.size()) {
      ASSERT_TRUE(game->active("pnGame")) << "back at the letter after " << launcher;
      EXPECT_EQ(game->text("currentWord"), "А");
      EXPECT_EQ(game->text("wordProgressTxt"),
                std::string("осталось пройти ") + gamesLeft[g] + ", чтобы открыть букву \"Б\"");
    }
  }
  // Twelve stars: the catalogue alone, the new letter celebrated, the sticker reward for four first wins.
  game->frame();
  EXPECT_EQ(game->menu().frontier(), 1);
  EXPECT_TRUE(game->active("pnGameLevels"));
  EXPECT_EQ(get("AllStarCount"), 12);
  EXPECT_EQ(get("StickerCount"), 1);
  EXPECT_TRUE(has("LetterБ"));
  game->tap("LevelBlock1");
  EXPECT_EQ(game->text("currentWord"), "Б");
  EXPECT_EQ(game->text("currentWord2"), "ОБУЧЕНИЕ (Б)");
  EXPECT_EQ(game->text("starsText"), "12");
  EXPECT_EQ(game->text("wordProgressTxt"), "осталось пройти 4 игры, чтобы открыть букву \"В\"");
  EXPECT_TRUE(game->interactable("_prefLevelButton"));
  game->tap("_prefLevelButton");
  EXPECT_EQ(game->text("wordProgressTxt"), "Все игры пройдены!");
  for (const PathGame& g : kPathOnly)
    EXPECT_TRUE(game->active(std::string("pnGame/") + g.launcher + "/PassGameImage")) << g.launcher;
}

}  // namespace
