// The family's daily limit on the simulated clock: the round under way ends first, then the owl sleeps
// until the next day, and only a parent opens the game again today.
#include <chrono>

#include "core/ActivityRecord.h"
#include "core/ParentSettings.h"
#include "engine/input.h"
#include "games/support/path_board.h"
#include "menu/DailyLimit.h"
#include "menu/support/menu_game.h"
#include "menu/support/test_day.h"

namespace {

// In seconds. Added to today's midday it gives the same hour of the next day, which starts a new
// allowance.
constexpr double kDay = 24 * 3600;

class DailyLimitTest : public MenuTest {
 protected:
  // The limit is stored before launch. The clock is set after it, and again after each later
  // launch, because it belongs to the running game's world.
  void start(int limitMinutes) {
    set(parentSettings::kDailyLimit, limitMinutes);
    launch();
    game->world.setWallClockStart(activity::middayOf(kToday));
  }
  // The child plays on: a press at the top edge, where no screen has a control, every ten seconds.
  void play(double minutes) {
    // Each press is followed by ten steps of one second, so play(16) makes 96 presses over 960
    // seconds.
    for (double t = 0; t < minutes * 60; t += 10) {
      game->world.input().pointerDown({0, -538});
      game->world.input().pointerUp({0, -538});
      for (int f = 0; f < 10; ++f) game->world.step(1);
    }
  }
  bool asleep() { return game->active("pnDayOver"); }
  void openPathGame() {
    game->tap("OpenLearningPath");
    game->tap("pnGame/PathLauncher/PlayGame");
    ASSERT_TRUE(game->active("pathGamePn"));
  }
  void winRound() {
    // Pressing the tiles of the current path in order wins the round, so the path game must be
    // open.
    for (auto* tile : currentPath(*LetterBoard::Instance)) {
      game->world.input().pointerDown(tile->gameObject().worldCenter());
      game->world.input().pointerUp(tile->gameObject().worldCenter());
      game->frame();
    }
  }
};

TEST_F(DailyLimitTest, NoLimitNeverSleeps) {
  // A limit of 0 means none, so even 90 minutes pass.
  start(0);
  play(90);
  EXPECT_FALSE(asleep());
}

TEST_F(DailyLimitTest, TheRoundUnderWayEndsBeforeTheOwlSleepsWithAGoodbye) {
  start(15);
  openPathGame();
  // One minute over the limit of 15, with the round still unfinished.
  play(16);
  ASSERT_TRUE(game->active("pathGamePn"));
  EXPECT_FALSE(asleep()) << "a round is still under way";
  game->takeSaid();
  winRound();
  game->run(1.5f);
  EXPECT_TRUE(asleep());
  auto said = game->takeSaid();
  EXPECT_NE(std::find(said.begin(), said.end(), "Music/Say/day_over"), said.end());
  game->world.pressBackKey();
  game->frame();
  EXPECT_TRUE(asleep()) << "Back does not leave the sleeping owl";
}

TEST_F(DailyLimitTest, ANewStartTheSameDaySleepsAtOnceAndTheNextDayIsOpen) {
  start(15);
  play(16);
  game->run(1.5f);
  EXPECT_TRUE(asleep());
  launch();
  // The clock is back at midday, yet it is the same day, so the minutes already played still count
  // after the new start.
  game->world.setWallClockStart(activity::middayOf(kToday));
  game->run(1.5f);
  EXPECT_TRUE(asleep());
  game->world.setWallClockStart(activity::middayOf(kToday) + kDay);
  game->run(1.5f);
  EXPECT_FALSE(asleep());
}

TEST_F(DailyLimitTest, AParentOpensItForTheRestOfTheDayOnly) {
  start(30);
  play(31);
  game->run(1.5f);
  ASSERT_TRUE(asleep());
  auto lock = game->object("DayOverLock").worldCenter();
  game->world.input().pointerDown(lock);
  // The parent's hold: 1.6 seconds on the owl's lock opens the game.
  game->run(1.6f);
  game->world.input().pointerUp(lock);
  game->frame();
  EXPECT_FALSE(asleep());
  play(20);
  EXPECT_FALSE(asleep());
  game->world.setWallClockStart(activity::middayOf(kToday) + kDay);
  // The parent's leave ended with the day: the 30 minutes count afresh, and 31 are too many again.
  play(31);
  game->run(1.5f);
  EXPECT_TRUE(asleep());
}

}  // namespace
