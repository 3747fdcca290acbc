// The balloon kid game: entered from the kid-games panel at the current letter, and the way back.
#include <gtest/gtest.h>

#include "menu/support/menu_game.h"

namespace {

TEST_F(MenuTest, TheBalloonGamePlaysTheCurrentLetterAndLeadsBackHome) {
  setStars(0, {3, 3, 3, 3});
  set("AllStarCount", 12);
  launch();
  game->tap("OpenKidGames");
  game->tap("BalloonLauncher/PlayGame");
  EXPECT_EQ(game->world.activeSceneIndex(), 2) << "the scene of Б";
  EXPECT_EQ(get("AllStarCount"), 6);
  game->frame();
  EXPECT_EQ(game->text("Balloon1/Balloon1Letter"), "Б");
  game->takeSounds();
  game->tap("Balloon1");
  EXPECT_EQ(game->takeClips(), (std::vector<std::string>{"Music/Sfx/correct", "Music/Б"}));
  game->tap("HomeButton");
  EXPECT_EQ(game->world.activeSceneIndex(), 0);
  EXPECT_TRUE(game->active("MainMenu"));
}

}  // namespace
