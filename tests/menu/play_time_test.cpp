// The play time the parents see: counted on the simulated clock while the window has the focus and the
// child has pressed something in the last minute, also across frames as long as a sleeping window makes.
#include <chrono>

#include "core/ActivityRecord.h"
#include "engine/input.h"
#include "menu/support/menu_game.h"
#include "menu/support/test_day.h"

namespace {

class PlayTimeTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    launch();
    game->world.setWallClockStart(activity::middayOf(kToday));
  }
  // A press on an empty spot of the canvas: the child is there, nothing changes.
  void touch() {
    game->world.input().pointerDown({-900, 500});
    game->world.input().pointerUp({-900, 500});
  }
  // `seconds` of time in frames of `frame` seconds (a still window sleeps, so frames can be long).
  void pass(double seconds, float frame) {
    for (double t = 0; t < seconds - 1e-6; t += frame) game->world.step(frame);
  }
  int minutesToday() {
    game->world.focusChanged(game->world.focused());  // what was counted reaches the record
    return activity::lastDays(store, kToday, 1)[0].minutes;
  }
};

TEST_F(PlayTimeTest, PlayingCountsAndAMinuteAfterTheLastPressStillDoes) {
  for (int i = 0; i < 19; ++i) {  // a press every ten seconds for three minutes and ten seconds
    touch();
    pass(10, 0.1f);
  }
  EXPECT_EQ(minutesToday(), 3);
  pass(600, 5);  // ten minutes with nobody there: only the minute after the last press counts
  EXPECT_EQ(minutesToday(), 4);
}

TEST_F(PlayTimeTest, TimeAwayFromTheWindowCountsNothing) {
  touch();
  pass(30, 0.1f);
  game->world.focusChanged(false);
  touch();  // a press cannot reach an unfocused window, but were one queued it must not count either
  pass(300, 1);
  game->world.focusChanged(true);
  pass(1, 0.1f);
  EXPECT_EQ(minutesToday(), 0);  // 31 seconds
  touch();
  pass(40, 0.1f);
  EXPECT_EQ(minutesToday(), 1);
}

TEST_F(PlayTimeTest, ASceneReloadKeepsWhatWasCounted) {
  touch();
  pass(50, 0.1f);
  reload();
  touch();
  pass(20, 0.1f);
  EXPECT_EQ(minutesToday(), 1);
}

}  // namespace
