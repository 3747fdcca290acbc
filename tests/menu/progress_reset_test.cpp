// The reset of all progress from the alphabet's parents' corner: behind the lock and a question, it
// erases the store through the menu and starts the scene afresh.
#include <gtest/gtest.h>

#include "menu/support/menu_game.h"

namespace {

class ProgressResetTest : public MenuTest {
 protected:
  // The progress goes into the store before the launch, so the game starts with it. Each test then
  // begins with the reset question open, reached through the lock in the parents' corner.
  void SetUp() override {
    MenuTest::SetUp();
    setStars(0, {3, 3, 3, 3});
    set("AllStarCount", 12);
    set("StickerCount", 2);
    set("FirstStart", 1);
    launch();
    game->tap("OpenAlphabet");
    game->run(3);
    unlock();
    game->tap("ConfirmReset");
  }
  // The lock wants a long press, so the pointer stays down for 1.6 s instead of a tap. The
  // position is read once, which makes the release land where the press did, and the last frame
  // lets the game handle that release.
  void unlock() {
    engine::Vec2 lock = game->object("Lock").worldCenter();
    game->world.input().pointerDown(lock);
    game->run(1.6f);
    game->world.input().pointerUp(lock);
    game->frame();
  }
};

TEST_F(ProgressResetTest, ConfirmedItLeavesOnlyTheFirstStartBehindAndStartsAfresh) {
  ASSERT_TRUE(game->active("ResetConfirm"));
  // The tag marks this very object. A scene loaded again builds a new MainMenu with an empty tag,
  // so the mark tells a real reload from panels that were merely switched.
  game->object("MainMenu").tag = "before the reset";
  game->tap("ResetYes");
  game->frame();
  EXPECT_EQ(game->object("MainMenu").tag, "") << "scene 0 was loaded anew";
  EXPECT_FALSE(game->active("Pn_Start"));
  EXPECT_TRUE(game->active("MainMenu"));
  // FirstStart is still 1 after the erasing, so the player is not taken for a new one.
  EXPECT_EQ(get("FirstStart"), 1);
  EXPECT_EQ(get("OneLoading"), 1);
  for (const char* gone : {"AllStarCount", "StickerCount", "OneLoading1"}) EXPECT_FALSE(has(gone)) << gone;
  for (const auto& stars : kStarPrefixes) EXPECT_EQ(get(stars + "0"), 0) << stars;
  EXPECT_EQ(game->text("currentWord"), "А");
}

// Two values stand for the whole store here: the star total and the stars of one game at letter 0.
// The panel behind the question must also stay open.
TEST_F(ProgressResetTest, CancelledItKeepsEverything) {
  game->tap("ResetNo");
  EXPECT_FALSE(game->active("ResetConfirm"));
  EXPECT_EQ(get("AllStarCount"), 12);
  EXPECT_EQ(get("PathGame0"), 3);
  EXPECT_TRUE(game->active("Pn_Start"));
}

}  // namespace
