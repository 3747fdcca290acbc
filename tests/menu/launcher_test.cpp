// The mini-game launcher: the hand-over of the letter, the panel, and the spoken sequence with its waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ruAlphabet.h"
#include "games/letters/LevelSpawner.h"
#include "menu/support/menu_game.h"

namespace {

// Presses the menu's mini-game launchers and compares what is then heard, clip by clip and with
// its time, with the expected sequence. The fixture opens the menu and drops its opening sounds;
// press() returns the moment of the press, and heardSince() turns the recorded sounds into Heard
// entries counted from it. Other checks cover the letter stored for the game, the panel or scene
// that opens, and the price of a kid game. The recorder is emptied on each reading, so a test
// reads once per press.
struct Heard {
  std::string clip, how;
  double after;  // seconds after the press
  // Compares the times exactly. That works because heardSince() rounds to hundredths, which gives
  // the same double as a literal such as 0.8.
  friend bool operator==(const Heard&, const Heard&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Heard& h) {
    return o << h.clip << " " << h.how << " +" << h.after;
  }
};

std::vector<Heard> heardSince(MenuRun& game, double start) {
  std::vector<Heard> heard;
  // The start must be game time as press() returns it; 0.8003 s after the press becomes 0.8.
  for (auto& s : game.takeSounds()) heard.push_back({s.clip, s.how, std::round((s.t - start) * 100) / 100});
  return heard;
}

class LauncherTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    set("GameCatalog", 1);  // the game panel with the launchers is on screen
    launch();
    // The start of the menu may be heard too; dropping it leaves only what a press brings.
    game->takeSounds();
  }
  LevelSpawner& launcher(const std::string& name) { return *game->object(name).GetComponent<LevelSpawner>(); }
  // Presses as the menu's play button does, and returns the game time of the press.
  double press(const std::string& name, int letter) {
    // Read before the click, so sounds started by the press itself stand at 0.
    double t = game->world.time().time;
    launcher(name).LvlClicked(letter);
    // A kid game's launcher asks for a scene load; carrying it out here lets the test look at the
    // new scene right after the press.
    game->world.applyPendingSceneLoad();
    return t;
  }
};

// The launcher says the game's task with the letter's name, the clip the game's owl says again; for a
// letter whose words only contain it the content words that task so ("Найди слово с буквой ы").
TEST_F(LauncherTest, EveryLauncherSaysItsGamesTaskWithTheLetter) {
  struct Case {
    PathGameId game;
    int letter;
  };
  for (auto c : {Case{PathGameId::Path, 0}, Case{PathGameId::FindLetter, 2}, Case{PathGameId::FindWord, 5},
                 Case{PathGameId::FindWord, 28}, Case{PathGameId::Scratch, 10}, Case{PathGameId::Trace, 3}}) {
    const PathGame& g = pathGame(c.game);
    SCOPED_TRACE(g.launcher + std::string(" ") + std::to_string(c.letter));
    double t = press(g.launcher, c.letter);
    EXPECT_EQ(get(g.letterKey, -1), c.letter);
    EXPECT_TRUE(game->active(g.panel));
    game->run(2);
    const std::string task =
        std::string("Music/Say/task_") + g.task + "/" + ruAlphabet::toUtf8(ruAlphabet::at(c.letter));
    EXPECT_EQ(heardSince(*game, t), (std::vector<Heard>{{"Music/Sfx/click", "free", 0}, {task, "play", 0}}));
    game->object(g.panel).SetActive(false);
  }
}

TEST_F(LauncherTest, ALauncherWithoutASourceOnlyClicks) {
  // The click is played free of this source, so it is still heard, while the prompt and the letter
  // fall away. The panel and the stored letter do not depend on it.
  launcher("ScratchLauncher")._source = nullptr;
  double t = press("ScratchLauncher", 3);
  EXPECT_TRUE(game->active("scratchLvl"));
  EXPECT_EQ(get("ScratchLetterGameLvl", -1), 3);
  game->run(1);
  EXPECT_EQ(heardSince(*game, t), (std::vector<Heard>{{"Music/Sfx/click", "free", 0}}));
}

TEST_F(LauncherTest, LeavingTheSceneDuringAWaitEndsTheSequenceQuietly) {
  press("FindWordLauncher", 5);
  // 0.3 s falls inside the first wait, as find_word lasts 0.8 s.
  game->run(0.3f);
  reload();
  game->takeSounds();
  // Long enough for the rest of the sequence, which would have ended with the letter at 1.1 s.
  game->run(2);
  EXPECT_TRUE(game->takeSounds().empty());
}

TEST_F(LauncherTest, AKidGameTakesItsPriceAndLoadsItsLettersScene) {
  set("AllStarCount", 8);
  auto& kid = launcher("BalloonLauncher");
  kid.startIndex = 3;
  press("BalloonLauncher", 2);
  EXPECT_EQ(get("AllStarCount"), 2);
  EXPECT_EQ(game->world.activeSceneIndex(), 5);
  for (const PathGame& g : kPathGames) EXPECT_FALSE(has(g.letterKey)) << g.letterKey;
}

TEST_F(LauncherTest, APlayButtonIsDeafAfterOnePressUntilTheMenuBindsItAgain) {
  // Looked up anew on each call, since reload() builds the menu again and an older pointer would
  // be stale.
  auto playButton = [&] {
    return game->object("pnGame/LetterLauncher/PlayGame").GetComponent<engine::Button>();
  };
  playButton()->onClick.Invoke();
  // The first press removes the listener, so this one finds nothing to call and no second click is
  // heard.
  playButton()->onClick.Invoke();
  auto clicks =
      std::count_if(game->sounds.begin(), game->sounds.end(), [](auto& s) { return s.how == "free"; });
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(playButton()->onClick.listenerCount(), 0);
  reload();
  EXPECT_EQ(playButton()->onClick.listenerCount(), 1);
}

}  // namespace
