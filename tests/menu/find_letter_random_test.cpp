// Thousands of random taps, pauses, letter changes and ways out on the find-the-letter game, with the
// field's invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "games/letters/ItemLetterBoard.h"
#include "games/letters/readable_color.h"
#include "menu/support/menu_game.h"
#include "menu/support/step_log.h"

namespace {

// This is an upper bound, since the loop also ends at the first failure and the report then shows
// the steps that led to it.
constexpr int kSteps = 3000;
const engine::Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

// Each step acts on whichever panel is showing, and check() then compares the field with what the
// run has counted for itself. Rounds and deadlines are kept here, not read from the board, so the
// stars, the new deal and the victory panel are measured against a separate record.
class FindLetterRandomTest : public MenuTest {
 protected:
  // The test body reseeds this from log.seed() before the first step, so the run follows the seed
  // of the log and not this 0.
  std::mt19937 random{0};
  StepLog log{20250611};

  // What the run has seen of the game since its panel last opened.
  bool open = false;
  engine::Ref<ItemLetterBoard> seen;
  bool roundDone = false;
  int rounds = 0;
  double roundDoneAt = 0;
  double victoryDueSince = -1;  // a third star whose victory panel has not been seen yet

  double now() const { return game->world.time().time; }
  // Gives 0 to n - 1, both included. n must be at least 1, which is why tapTile() returns before
  // drawing from an empty list.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random); }
  bool buttonReady(const std::string& path) const {
    return game->active(path) && game->object(path).GetComponent<engine::Button>()->interactable;
  }

  // The first active panel in this order decides, so the victory panel goes before the letter
  // panel it can cover. On it, 60% of steps tap Home; the other 40% split evenly between a tile
  // tap and a pause.
  void step() {
    if (game->active("victoryPn")) {
      if (chance(0.6)) return tapNamed("VictoryHome");
      if (chance(0.5)) return tapTile();
      return pause();
    }
    if (game->active("letterGamePn")) return playStep();
    if (game->active("pnGame")) {
      if (chance(0.3)) {
        int letter = pick(4);
        log.add("letter " + std::to_string(letter));
        return game->call("MenuHandler", "SetCurrentLevel", {letter});
      }
      return tapNamed("pnGame/LetterLauncher/PlayGame");
    }
    if (game->active("pnGameLevels")) return tapNamed("LevelBlock0");
    tapNamed("OpenLearningPath");
  }

  // One roll from 0 to 99 is cut into bands: 45% aimed taps, 25% taps on any tile, 10% pauses, and
  // the rest buttons and Back. Aimed taps lead because a round ends only when every target is
  // found.
  void playStep() {
    int what = pick(100);
    if (what < 45) return tapTile(true);
    if (what < 70) return tapTile();
    if (what < 80) return pause();
    if (what < 84) return tapNamed("letterGamePn/MainLetterButton");
    if (what < 88) return tapNamed("letterGamePn/LvlImageButton");
    if (what < 94) {
      log.add("back");
      game->world.pressBackKey();
      return game->frame();
    }
    if (what < 97) return tapNamed("letterGamePn/HomeButton");
    tapNamed("letterGamePn/ExitButton");
  }

  void tapNamed(const std::string& path) {
    log.add("tap " + path);
    game->tap(path);
  }

  void pause() {
    // Seven in ten pauses last 0.05 to 0.30 s and end in the middle of things; the others last 0.9
    // to 1.3 s, around the moment a new deal is due.
    float seconds =
        chance(0.7) ? 0.05f * static_cast<float>(1 + pick(6)) : 0.9f + 0.1f * static_cast<float>(pick(5));
    log.add("pause " + std::to_string(seconds));
    game->run(seconds);
  }

  // A tap on a tile (a target not yet found when `aimed`); on the field it must always sound.
  void tapTile(bool aimed = false) {
    if (!ItemLetterBoard::Instance) return pause();
    auto& board = *ItemLetterBoard::Instance;
    std::vector<Letter*> choice;
    for (auto& t : board.letters)
      if (!aimed || (t->CorrectLetter && !t->Selected())) choice.push_back(t.get());
    // An aimed tap has no target left once the round is complete, so it becomes a pause and lets
    // the time to the next deal pass.
    if (choice.empty()) return pause();
    Letter* tile = choice[static_cast<size_t>(pick(static_cast<int>(choice.size())))];
    // Read before the tap, because a find changes Selected() and the tile would no longer look
    // like one. For the same reason `covered` is taken now: under the victory panel no sound is
    // asked for.
    bool finds = tile->CorrectLetter && !tile->Selected();
    bool covered = game->active("victoryPn");
    log.add(std::string("tap ") + tile->gameObject().name + " " + tile->letterText->text +
            (finds ? " (a find)" : ""));
    game->takeSounds();
    game->tap(tile->gameObject());
    if (covered) return;
    auto heard = game->takeClips();
    std::string expected = finds ? "Music/Sfx/correct" : "Music/Sfx/wrong";
    if (std::find(heard.begin(), heard.end(), expected) == heard.end())
      ADD_FAILURE() << "the tap did not sound " << expected << "\n" << log.report();
  }

  void check() {
    // The wait is cleared before the deadline is tested. If a 1.3 s pause begins 1.9 s after the
    // third star, the check comes at 3.2 s, and a panel that is up by then still counts.
    if (victoryDueSince >= 0 && game->active("victoryPn")) victoryDueSince = -1;
    if (victoryDueSince >= 0 && now() - victoryDueSince > 2.05)
      return fail("the third star's victory panel did not come");
    bool nowOpen = game->active("letterGamePn");
    // Opened again, or opened anew by a reload: a new game.
    if (nowOpen && (!open || !seen)) rounds = 0, roundDone = false;
    // Updated only after the comparison above, which needs the values of the previous step.
    open = nowOpen;
    seen = ItemLetterBoard::Instance;
    if (open) checkField();
  }

  // Called only while the letter panel is active. It stops at the first mismatch, so one broken
  // tile gives one report.
  void checkField() {
    auto& board = *ItemLetterBoard::Instance;
    std::string letter = game->text("letterGamePn/letterTxt");
    int targets = 0, found = 0;
    for (auto& t : board.letters) {
      const std::string& shown = t->letterText->text;
      if (t->CorrectLetter != (shown == letter)) return fail(t->gameObject().name + " shows " + shown);
      targets += t->CorrectLetter;
      if (t->Selected() != t->Founded || (t->Founded && !t->CorrectLetter))
        return fail(t->gameObject().name + " is marked out of turn");
      found += t->Founded;
      if (t->letterText->color != (t->Selected() ? readableOn(t->selectColor, kWhite) : kBlack))
        return fail(t->gameObject().name + " letter colour");
      engine::Color bg = t->backgroundImage->color;
      // The wrong colour is accepted on any tile, as a step may end while it is still showing.
      if (bg != t->wrongColor && bg != (t->Selected() ? t->selectColor : kWhite))
        return fail(t->gameObject().name + " background");
    }
    if (targets != board.wordCount) return fail(std::to_string(targets) + " targets");
    std::string expectedLine;
    // Found letters fill the line from the left, whichever tiles were tapped: with 5 targets and 2
    // found, two letters and then three dashes.
    for (int k = 0; k < board.wordCount; ++k) expectedLine += k < found ? letter : "-";
    if (game->text("letterGamePn/answerText") != expectedLine)
      return fail("answer line " + game->text("letterGamePn/answerText") + " for " + std::to_string(found) +
                  " found");
    // Must come before the stars are compared, so that a round completed by this very step is
    // already in `rounds`.
    countRounds(found == board.wordCount);
    int lit = 0;
    for (auto& star : board.stars) lit += star->color == board.starColor;
    if (lit != std::min(rounds, 3))
      return fail(std::to_string(lit) + " stars lit after " + std::to_string(rounds) + " rounds");
  }

  // Counts a round only on the change from incomplete to complete. A full field can stay for
  // several steps, and without roundDone each of them would add a round.
  void countRounds(bool complete) {
    if (complete && !roundDone) {
      ++rounds;
      roundDoneAt = now();
      if (rounds == 3) victoryDueSince = now();
    }
    roundDone = complete;
    if (complete && rounds < 3 && now() - roundDoneAt > 1.05) fail("no new deal after a completed round");
  }

  // The failure is not fatal, so callers return by themselves and the test loop stops through
  // HasFailure().
  void fail(const std::string& what) { ADD_FAILURE() << what << "\n" << log.report(); }
};

TEST_F(FindLetterRandomTest, TheFieldStaysTrueUnderRandomPlay) {
  random.seed(log.seed());
  set("GameCatalog", 1);
  launch();
  for (int i = 0; i < kSteps && !HasFailure(); ++i) {
    step();
    check();
  }
  // Guards against a run that kept every invariant only because it never got far enough to win.
  EXPECT_GT(get("PassGameCount") + get("AllLevelsPassed"), 0) << "the run never won a level\n"
                                                              << log.report();
}

}  // namespace
