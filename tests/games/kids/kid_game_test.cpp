// The balloon kid game: entered from the kid-games panel at the current letter; the letter's balloons
// pop and say it, the others only wobble and float away; ten pops, a little celebration, the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <sstream>

#include "engine/ui/image.h"
#include "games/kids/BalloonPopGame.h"
#include "menu/support/menu_game.h"

namespace {

// Plays the balloon game from the outside, as a child would: enter() fills the store, launches the
// menu and goes through the kid-games panel into scene 2, where balloons() can find the game. The
// tests then step the simulated clock frame by frame until a fitting balloon has risen into view,
// tap it by its object name, and read the result from the pop marks, the sounds and the active
// scene. Sounds pile up until they are taken, so a test that checks an exact list empties them
// first.
class BalloonGameTest : public MenuTest {
 protected:
  // The game of Б, bought with stars from the kid-games panel.
  void enter() {
    setStars(0, {3, 3, 3, 3});
    set("AllStarCount", 12);
    // The stars are in the store before the launch, so the menu starts with them. The way in costs
    // 6 of the 12, which the first test checks.
    launch();
    game->tap("OpenKidGames");
    game->tap("BalloonLauncher/PlayGame");
    game->frame();
  }
  // Needs scene 2 to be active, as the lookup result is used at once; the random test asks
  // playing() first for that reason. A kept pointer would not outlive the scene.
  BalloonPopGame& balloons() const { return *game->object("BalloonGame").GetComponent<BalloonPopGame>(); }
  // An active balloon on screen that does (or does not) carry the letter, or null.
  Balloon* onScreen(bool withLetter) const {
    // Heights are measured from the middle of the screen, so a centre within 540 either way is in
    // view. The first match in list order is returned, not the highest balloon.
    for (auto& b : balloons().balloons)
      if (b->gameObject().activeSelf() && b->carriesLetter == withLetter &&
          std::abs(b->gameObject().rect.localPosition.y) < 540)
        return b.get();
    return nullptr;
  }
  // Gives the game up to 1000 frames, 10 s at 0.01 s a frame, and looks once more at the end, so
  // null means that no such balloon came.
  Balloon* waitFor(bool withLetter) {
    for (int i = 0; i < 1000 && !onScreen(withLetter); ++i) game->frame();
    return onScreen(withLetter);
  }
  // Two balloons whose bodies overlap, or "" when none do.
  std::string overlapping() const {
    auto& all = balloons().balloons;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        auto &a = all[i]->gameObject(), &b = all[j]->gameObject();
        if (!a.activeSelf() || !b.activeSelf()) continue;
        engine::WorldRect ra = a.worldRect(), rb = b.worldRect();
        // Doubled centre distances are compared with summed sizes: widths 100 and 120 with centres
        // 105 apart give 210 < 220, an overlap, while 110 apart gives 220 and only touches. Both
        // axes must overlap.
        if (std::abs(ra.center.x - rb.center.x) * 2 < ra.size.x + rb.size.x &&
            std::abs(ra.center.y - rb.center.y) * 2 < ra.size.y + rb.size.y)
          return a.name + " and " + b.name;
      }
    return "";
  }
  int litMarks() const {
    int lit = 0;
    for (auto& mark : balloons().popMarks) lit += mark->sprite == balloons().markOn;
    return lit;
  }
  // The assertion ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE. Each round
  // waits for a balloon anew, because the one just popped is gone.
  void popLetterBalloons(int count) {
    for (int i = 0; i < count; ++i) {
      Balloon* b = waitFor(true);
      ASSERT_NE(b, nullptr) << "pop " << i;
      game->tap(b->gameObject().name);
    }
  }
};

TEST_F(BalloonGameTest, ItIsAboutTheCurrentLetterAndSaysItAtTheStart) {
  enter();
  EXPECT_EQ(game->world.activeSceneIndex(), 2) << "the scene of Б";
  EXPECT_EQ(get("AllStarCount"), 6);
  EXPECT_EQ(game->text("LetterBadge"), "Б");
  auto clips = game->takeClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Music/Б"), clips.end());
}

TEST_F(BalloonGameTest, TheLettersBalloonPopsAndSpeaksAndAnotherOnlyWobbles) {
  enter();
  Balloon* other = waitFor(false);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->letterText->text, "Б");
  game->takeSounds();
  game->tap(other->gameObject().name);
  EXPECT_EQ(game->takeClips(), std::vector<std::string>{"Music/DM-CGS-02"});
  EXPECT_TRUE(other->gameObject().activeSelf());
  // The wobble swings, so a single frame could catch it near zero; the largest angle over 20
  // frames is what counts.
  float widest = 0;
  for (int i = 0; i < 20; ++i) {
    game->frame();
    widest = std::max(widest, std::abs(other->gameObject().rect.rotation));
  }
  EXPECT_GT(widest, 4) << "it wobbles beyond its sway";
  EXPECT_EQ(litMarks(), 0);
  for (int i = 0; i < 2000 && other->gameObject().activeSelf(); ++i) game->frame();
  EXPECT_FALSE(other->gameObject().activeSelf()) << "it floated away";

  Balloon* mine = waitFor(true);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->letterText->text, "Б");
  game->takeSounds();
  game->tap(mine->gameObject().name);
  EXPECT_EQ(game->takeClips(), (std::vector<std::string>{"Music/DM-CGS-07", "Music/Б"}));
  EXPECT_FALSE(mine->gameObject().activeSelf());
  EXPECT_EQ(litMarks(), 1);
}

TEST_F(BalloonGameTest, TheBalloonsLookDifferentAndTheLetterComesAtLeastEveryThirdBalloon) {
  enter();
  std::set<std::tuple<float, float, float>> colours;
  float smallest = 10, largest = 0;
  int withoutLetter = 0, launches = 0;
  std::vector<bool> wasActive(balloons().balloons.size(), false);
  for (int frame = 0; frame < 6000; ++frame) {
    for (size_t i = 0; i < wasActive.size(); ++i) {
      Balloon& b = *balloons().balloons[i];
      bool active = b.gameObject().activeSelf();
      if (active && !wasActive[i]) {
        ++launches;
        auto c = b.body->color;
        colours.insert({c.r, c.g, c.b});
        smallest = std::min(smallest, b.gameObject().rect.localScale.x);
        largest = std::max(largest, b.gameObject().rect.localScale.x);
        // Two launches without the letter count 1 and 2, and the third must carry it and sets 0
        // again; a third without it would reach 3 and fail.
        withoutLetter = b.carriesLetter ? 0 : withoutLetter + 1;
        ASSERT_LE(withoutLetter, 2) << "launch " << launches;
        ASSERT_EQ(b.letterText->text == "Б", b.carriesLetter);
      }
      wasActive[i] = active;
    }
    game->frame();
  }
  EXPECT_GT(launches, 50);
  EXPECT_GE(colours.size(), 5u);
  EXPECT_GT(largest - smallest, 0.3f);
}

TEST_F(BalloonGameTest, TenPopsBringACelebrationAndThenTheMenu) {
  enter();
  ASSERT_NO_FATAL_FAILURE(popLetterBalloons(9));
  EXPECT_FALSE(game->active("Celebration"));
  // Emptied before the tenth pop, so the clips below have fixed places: 0 the pop, 1 the letter, 2
  // the victory, 3 the praise.
  game->takeSounds();
  ASSERT_NO_FATAL_FAILURE(popLetterBalloons(1));
  EXPECT_TRUE(game->active("Celebration"));
  EXPECT_EQ(game->text("CelebrationLetter"), "Б");
  EXPECT_EQ(litMarks(), 10);
  EXPECT_TRUE(game->object("Confetti").GetComponent<engine::ParticleSystem>()->isPlaying());
  game->run(1.3f);
  auto clips = game->takeClips();
  ASSERT_GE(clips.size(), 4u);
  EXPECT_EQ(clips[2], "Music/Victory");
  EXPECT_EQ(clips[3].rfind("Music/Praise/", 0), 0u) << clips[3];
  if (Balloon* b = onScreen(true)) game->tap(b->gameObject().name);
  EXPECT_EQ(litMarks(), 10) << "the game is over";
  game->run(3.3f);
  EXPECT_EQ(game->world.activeSceneIndex(), 0);
  EXPECT_TRUE(game->active("MainMenu"));
}

TEST_F(BalloonGameTest, TheHomeButtonAndTheBackKeyLeaveForTheMenu) {
  for (bool byKey : {false, true}) {
    store.DeleteAll();
    enter();
    ASSERT_EQ(game->world.activeSceneIndex(), 2);
    if (byKey) {
      game->world.pressBackKey();
      game->frame();
    } else {
      game->tap("HomeButton");
    }
    EXPECT_EQ(game->world.activeSceneIndex(), 0) << (byKey ? "back" : "home");
  }
}

// The child taps balloons, the sky and the corners at random while they rise (the home button too, and
// then plays again). No balloon ever lies over another.
TEST_F(BalloonGameTest, RandomTapsNeverBreakTheGame) {
  int games = 0;
  for (uint32_t seed : {21u, 22u, 23u}) {
    std::mt19937 rnd(seed);
    std::deque<std::string> last;
    auto context = [&] {
      std::ostringstream out;
      out << "seed " << seed << ":";
      for (auto& s : last) out << " | " << s;
      return out.str();
    };
    double sinceLetterSeen = 0;
    auto playing = [&] { return game && game->world.activeSceneIndex() == 2; };
    for (int step = 0; step < 1500; ++step) {
      if (!playing()) {
        store.DeleteAll();
        enter();
        ++games;
        sinceLetterSeen = 0;
        last.push_back("enter");
      }
      int kind = std::uniform_int_distribution<int>(0, 9)(rnd);
      int before = litMarks();
      if (kind < 6) {
        auto& all = balloons().balloons;
        std::string name =
            all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rnd)]->gameObject().name;
        std::vector<std::pair<Balloon*, float>> lettersUp;  // and their heights
        for (auto& b : all)
          if (b->gameObject().activeSelf() && b->carriesLetter)
            lettersUp.emplace_back(b.get(), b->gameObject().rect.localPosition.y);
        last.push_back("tap " + name);
        game->takeSounds();
        game->tap(name);
        // The tap may have led back to the menu; the balloons and the pointers kept above are then
        // gone with the scene.
        if (!playing()) continue;
        // Another balloon may lie over it; a pop is always of a balloon with the letter (gone, or sent off
        // again from below at once), and it is said.
        auto clips = game->takeClips();
        if (litMarks() > before) {
          ASSERT_TRUE(std::any_of(lettersUp.begin(), lettersUp.end(), [](auto& up) {
            auto& o = up.first->gameObject();
            // Heights grow downwards, so a balloon sent off again sits lower than before: one
            // popped at 200 must now be past 300, or past kBottom - 20 if that is the smaller
            // number.
            return !o.activeSelf() ||
                   o.rect.localPosition.y > std::min(up.second + 100, Balloon::kBottom - 20);
          })) << context();
          ASSERT_NE(std::find(clips.begin(), clips.end(), "Music/Б"), clips.end()) << context();
        }
      } else if (kind < 8) {
        engine::Vec2 at{std::uniform_real_distribution<float>(-960, 960)(rnd),
                        std::uniform_real_distribution<float>(-540, 540)(rnd)};
        last.push_back("tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
        game->world.input().pointerDown(at);
        game->world.input().pointerUp(at);
        game->frame();
      } else {
        float seconds = std::uniform_real_distribution<float>(0.01f, 1.5f)(rnd);
        last.push_back("wait " + std::to_string(seconds));
        // One frame more than the time asked for: 0.5 s gives 50 + 1 frames, and the shortest wait
        // still runs at least one.
        for (int f = 0; f < int(seconds * 100) + 1 && playing(); ++f) {
          game->frame();
          if (!playing()) break;
          // The time goes back to 0 whenever a letter balloon is in view or the game is won, as
          // none are owed after a win.
          sinceLetterSeen = onScreen(true) || balloons().finished() ? 0 : sinceLetterSeen + 0.01;
          ASSERT_LT(sinceLetterSeen, 2) << "no balloon with the letter for 2 s; " << context();
          ASSERT_EQ(overlapping(), "") << context();
        }
      }
      if (last.size() > 12) last.pop_front();
      if (!playing()) continue;
      auto& now = balloons();
      // Within one visit marks never go out, they are full exactly when the game is finished, and
      // the celebration shows exactly then.
      ASSERT_LE(litMarks(), now.popsToWin) << context();
      ASSERT_GE(litMarks(), before) << context();
      ASSERT_EQ(litMarks() == now.popsToWin, now.finished()) << context();
      ASSERT_EQ(game->active("Celebration"), now.finished()) << context();
      for (auto& b : now.balloons) {
        if (!b->gameObject().activeSelf()) continue;
        ASSERT_EQ(b->letterText->text == "Б", b->carriesLetter) << context();
        float y = b->gameObject().rect.localPosition.y;
        ASSERT_TRUE(y >= Balloon::kTop && y <= Balloon::kBottom) << y << "; " << context();
      }
    }
  }
  // Three seeds could account for three entries by themselves; a fourth proves a way out and back
  // in.
  EXPECT_GT(games, 3) << "the presses also left the game and came back";
}

}  // namespace
