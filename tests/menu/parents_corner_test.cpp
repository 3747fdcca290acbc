// The parents' corner on the real scene 0: behind the padlock held 1.5 s, its settings stored for the
// family and applied at once.
#include "core/ParentSettings.h"
#include "engine/input.h"
#include "engine/services.h"
#include "menu/support/menu_game.h"

namespace {

// Plays the parents' corner with simulated presses and game time, then compares the screen with
// the family's store. The tests enter through hold(), which presses CornerLock, lets time run and
// releases, and open() tells whether that worked. The last test puts in its own engine services to
// count requests to quit.
class ParentsCornerTest : public MenuTest {
 protected:
  void hold(float seconds) {
    // Taken before the press, so the release lands on the same point whatever the hold has opened
    // meanwhile.
    auto at = game->object("CornerLock").worldCenter();
    game->world.input().pointerDown(at);
    game->run(seconds);
    game->world.input().pointerUp(at);
    game->frame();
  }
  bool open() { return game->active("ParentsCorner"); }
};

TEST_F(ParentsCornerTest, OnlyAHoldOfTheLockOpensItAndAShortTapSaysWhy) {
  launch();
  // Empties what was said during the launch, so the check below hears only the answer to the short
  // tap.
  game->takeSaid();
  hold(0.3f);
  EXPECT_FALSE(open());
  auto said = game->takeSaid();
  EXPECT_NE(std::find(said.begin(), said.end(), "Music/Say/for_parents"), said.end());
  // 1.4 s and 1.55 s lie just on either side of the 1.5 s the lock needs.
  hold(1.4f);
  EXPECT_FALSE(open());
  game->takeSaid();
  hold(1.55f);
  EXPECT_TRUE(open());
  game->run(0.5f);
  EXPECT_EQ(game->takeSaid(), std::vector<std::string>{"Music/Say/parents_corner"}) << "it says what it shows";
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(open());
  EXPECT_TRUE(game->active("MainMenu"));
}

TEST_F(ParentsCornerTest, BackDuringTheHoldOpensNothing) {
  launch();
  auto at = game->object("CornerLock").worldCenter();
  game->world.input().pointerDown(at);
  // One second before Back and one after make 2 s, long enough to open the corner if Back did not
  // cancel the hold.
  game->run(1);
  game->world.pressBackKey();
  game->run(1);
  game->world.input().pointerUp(at);
  game->frame();
  EXPECT_FALSE(open());
}

TEST_F(ParentsCornerTest, SettingsAreShownAsStoredAndKeptWithinTheirRange) {
  launch();
  hold(1.6f);
  ASSERT_TRUE(open());
  for (int i = 0; i < 12; ++i) game->tap("CornerVoiceLess");
  game->tap("CornerEffectsLess");
  EXPECT_EQ(game->text("CornerVoiceValue"), "0");
  EXPECT_EQ(game->text("CornerEffectsValue"), "9");
  game->tap("CornerFullscreen");
  EXPECT_EQ(game->text("CornerFullscreenValue"), "да");
  std::vector<std::string> limits;
  // Five choices and six presses: the sixth comes round to 15 again, which is the limit the store
  // must hold below.
  for (int i = 0; i < 6; ++i) {
    game->tap("CornerDailyLimit");
    limits.push_back(game->text("CornerDailyLimitValue"));
  }
  EXPECT_EQ(limits, (std::vector<std::string>{"15 мин", "30 мин", "45 мин", "60 мин", "без ограничения", "15 мин"}));
  auto stored = parentSettings::read(store);
  EXPECT_EQ(stored.voiceVolume, 0);
  EXPECT_EQ(stored.effectsVolume, 9);
  EXPECT_TRUE(stored.startFullscreen);
  EXPECT_EQ(stored.dailyLimit, 15);
  game->call("ParentsCorner", "SetDailyLimit", {45});
  EXPECT_EQ(game->text("CornerDailyLimitValue"), "45 мин");
  // A negative limit is stored as 0, the value that means no limit.
  game->call("ParentsCorner", "SetDailyLimit", {-5});
  EXPECT_EQ(parentSettings::read(store).dailyLimit, 0);
}

}  // namespace

namespace {

// A window in full screen that records whether the game asked to close.
struct FullScreen : engine::Services {
  bool full = true;
  int quits = 0;
  bool fullscreen() const override { return full; }
  void quitApp() override { ++quits; }
};

TEST_F(ParentsCornerTest, LeavingTheFullScreenGameNeedsTheLockAndAWindowDoesNot) {
  launch();
  auto services = std::make_unique<FullScreen>();
  // Bound before the move: the world then owns the object, and this reference still reads its
  // counter.
  FullScreen& screen = *services;
  game->world.setServices(std::move(services));
  game->call("gamemanager", "Exit");
  game->frame();
  EXPECT_EQ(screen.quits, 0);
  EXPECT_TRUE(game->active("pnExitLock"));
  EXPECT_FALSE(game->world.mayClose()) << "the window's close asks the same";
  game->tap("ExitLockClose");
  EXPECT_FALSE(game->active("pnExitLock"));

  game->call("gamemanager", "Exit");
  auto at = game->object("ExitLock").worldCenter();
  game->world.input().pointerDown(at);
  game->run(1.6f);
  game->world.input().pointerUp(at);
  game->frame();
  EXPECT_EQ(screen.quits, 1);
  EXPECT_TRUE(game->world.mayClose());

  // The hold above has already made mayClose() true, so the windowed case begins with a new
  // launch.
  launch();
  auto window = std::make_unique<FullScreen>();
  window->full = false;
  FullScreen& windowed = *window;
  game->world.setServices(std::move(window));
  EXPECT_TRUE(game->world.mayClose());
  game->call("gamemanager", "Exit");
  EXPECT_EQ(windowed.quits, 1);
  EXPECT_FALSE(game->active("pnExitLock"));
}

}  // namespace
