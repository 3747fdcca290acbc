// Thousands of random presses, moves with and without a held button, releases, taps, pauses and ways
// out on the letter path game, with the board's invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/input.h"
#include "engine/ui/image.h"
#include "games/letters/LetterBoard.h"
#include "menu/support/menu_game.h"
#include "menu/support/path_board.h"
#include "menu/support/step_log.h"

namespace {

constexpr int kSteps = 3000;

// Each round calls step(), which acts on whichever screen is open, and then check(), which
// compares the board with its rules. The fields from open down remember what the last check saw,
// because new games, finished paths and deadlines only show as changes between checks.
class LetterPathRandomTest : public MenuTest {
 protected:
  std::mt19937 random{0};
  StepLog log{20250612};
  // The last place a press, move or board tap put the pointer; a release happens there and the
  // next move starts from it.
  engine::Vec2 pointer{0, 0};

  bool open = false;
  // Tests false once a reload has taken the board away, which tells a new board from the one
  // checked before.
  engine::Ref<LetterBoard> seen;
  bool pathDone = false;
  int rounds = 0;
  double pathDoneAt = 0;
  // Negative while no victory panel is awaited.
  double victoryDueSince = -1;

  double now() const { return game->world.time().time; }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random); }
  LetterBoard& board() const { return *LetterBoard::Instance; }
  engine::Input& input() const { return game->world.input(); }

  void step() {
    // The victory panel is asked about first, because while it is up the presses meant for the
    // board would be pointless.
    if (game->active("victoryPn")) return chance(0.7) ? tapNamed("VictoryHome") : pause();
    if (game->active("pathGamePn")) return playStep();
    // Going back can leave the game with the button still held, so it is let go before any menu
    // tap.
    if (input().pointerIsDown()) return release();
    if (game->active("pnGame")) {
      if (chance(0.3)) {
        int letter = pick(4);
        log.add("letter " + std::to_string(letter));
        return game->call("MenuHandler", "SetCurrentLevel", {letter});
      }
      return tapNamed("pnGame/PathLauncher/PlayGame");
    }
    if (game->active("pnGameLevels")) return tapNamed("LevelBlock0");
    tapNamed("OpenLearningPath");
  }

  void playStep() {
    // The limits add up, so each share is the gap to the limit before: 25 in 100 press, 27 move, 9
    // release, 13 tap, 10 pause, 9 trace, 4 go back, 2 go home and 1 restarts.
    int what = pick(100);
    if (what < 25) return press(aimedTile());
    if (what < 52) return move(chance(0.7) ? aimedTile() : anyTile());
    if (what < 61) return release();
    if (what < 74) return tap(aimedTile());
    if (what < 84) return pause();
    if (what < 93) return trace();
    if (what < 97) {
      log.add("back");
      game->world.pressBackKey();
      return game->frame();
    }
    if (what < 99) return tapNamed("pathGamePn/HomeButton");
    tapNamed("pathGamePn/RestartButton");
  }

  LetterTile* anyTile() { return board().letterTiles[static_cast<size_t>(pick(24))].get(); }
  // Mostly the tile after the stroke along the path, so that paths get finished.
  LetterTile* aimedTile() {
    auto path = currentPath(board());
    if (path.empty() || chance(0.2)) return anyTile();
    // Ends one past the last selected tile in path order: with the first two of five selected it
    // is 2, the third tile. With none selected, or all of them, the choice falls on the start of
    // the path.
    size_t next = 0;
    for (size_t i = 0; i < path.size(); ++i)
      if (path[i]->Selected) next = i + 1;
    return path[next < path.size() ? next : 0];
  }
  std::string name(LetterTile* t) { return t->gameObject().name + " " + t->LetterText(); }

  // Leaves the button down for later steps. A second press may follow without a release, which the
  // board has to bear as well.
  void press(LetterTile* t) {
    log.add("press " + name(t));
    pointer = t->gameObject().worldCenter();
    input().pointerDown(pointer);
    game->frame();
  }
  void release() {
    log.add("release");
    input().pointerUp(pointer);
    game->frame();
  }
  void tap(LetterTile* t) {
    log.add("tap " + name(t));
    pointer = t->gameObject().worldCenter();
    game->tap(t->gameObject());
  }
  // In four frames; with no button held the board must not change and stay silent.
  void move(LetterTile* t) {
    bool held = input().pointerIsDown();
    // A flash ending or a new round may change the board during the move by itself.
    bool still = !board().GameEnd && !board().IsRoutineRunning("SetWrongPathColor");
    log.add(std::string(held ? "drag to " : "move (no button) to ") + name(t));
    std::vector<bool> before;
    for (auto& tile : board().letterTiles) before.push_back(tile->Selected);
    // Drops earlier sounds, so that the ones taken after the move belong to these four frames.
    game->takeSounds();
    engine::Vec2 from = pointer, to = t->gameObject().worldCenter();
    for (int s = 1; s <= 4; ++s) {
      input().pointerMove(from + (to - from) * (static_cast<float>(s) / 4));
      game->frame();
    }
    pointer = to;
    if (held || !still) return;
    std::vector<bool> after;
    for (auto& tile : board().letterTiles) after.push_back(tile->Selected);
    if (after != before) fail("a move with no button held changed the stroke");
    auto sounds = game->takeSounds();
    // The launcher may still be saying its prompt and letter.
    if (std::any_of(sounds.begin(), sounds.end(), [](const Sound& s) { return s.source != "PathLauncher"; }))
      fail("a move with no button held made a sound");
  }
  // A steady child: lets go, waits out a flash, clears the stroke with a tap beside the tiles and taps
  // the whole path from its start.
  void trace() {
    log.add("trace the path");
    if (input().pointerIsDown()) input().pointerUp(pointer);
    // Longer than the flash if one is running; otherwise just enough for the release to be
    // handled.
    game->run(board().IsRoutineRunning("SetWrongPathColor") ? 0.55f : 0.01f);
    engine::WorldRect area = board().gameObject().worldRect();
    // Half the size off the centre is a corner of the board, and four units inwards keeps the tap
    // on the board but beside the tiles.
    pointer = area.center - area.size * 0.5f + engine::Vec2{4, 4};
    input().pointerDown(pointer);
    input().pointerUp(pointer);
    game->frame();
    check();
    for (LetterTile* t : currentPath(board())) {
      game->tap(t->gameObject());
      // Checking after every tap tests the stroke at each length and sees the path's completion at
      // once.
      check();
    }
  }

  void tapNamed(const std::string& path) {
    log.add("tap " + path);
    game->tap(path);
  }
  void pause() {
    // Short pauses last 0.05 to 0.4 s and can end inside a flash; long ones last 0.9 to 1.3 s and
    // can span the change to a new round.
    float seconds =
        chance(0.7) ? 0.05f * static_cast<float>(1 + pick(8)) : 0.9f + 0.1f * static_cast<float>(pick(5));
    log.add("pause " + std::to_string(seconds));
    game->run(seconds);
  }

  void check() {
    // Cleared before the deadline is judged, so a panel that came during a long pause is not
    // called late. Nothing else clears it: leaving the game does not cancel a victory that is due.
    if (victoryDueSince >= 0 && game->active("victoryPn")) victoryDueSince = -1;
    if (victoryDueSince >= 0 && now() - victoryDueSince > 2.05) return fail("the victory panel did not come");
    bool nowOpen = game->active("pathGamePn");
    // Opened again, or opened anew by a reload: a new game.
    if (nowOpen && (!open || !seen)) rounds = 0, pathDone = false;
    open = nowOpen;
    seen = LetterBoard::Instance;
    if (open) checkBoard();
  }

  void checkBoard() {
    auto& b = board();
    std::string letter = game->text("pathGamePn/MainLetter");
    auto path = currentPath(b);
    int correct = 0, selected = 0;
    bool flashing = false;
    for (auto& t : b.letterTiles) {
      correct += t->CorrectLetter;
      // Holds both ways: a path tile shows the main letter, and no other tile does.
      if (t->CorrectLetter != (t->LetterText() == letter))
        return fail(name(t.get()) + " shows the letter off the path");
      selected += t->Selected;
      flashing |= t->backgroundImage->color == b.wrongPathColor;
      // Since an unselected tile must have its normal background, the tiles of a flashing wrong
      // stroke have to be still selected.
      if (!t->Selected && t->backgroundImage->color != t->backgroundNormalColor)
        return fail(name(t.get()) + " background");
    }
    if (path.empty() || static_cast<int>(path.size()) != correct)
      return fail("the path tiles are no prepared path");
    // Must run before the stars are compared below, as they are measured against the updated
    // count.
    countRounds(b.GameEnd);
    if (b.GameEnd) {
      if (selected != correct) return fail("a completed path not all selected");
    } else if (flashing != b.IsRoutineRunning("SetWrongPathColor")) {
      return fail(flashing ? "a wrong stroke's colour stays after its flash" : "a flash shows no colour");
    } else if (flashing) {
      if (game->text("pathGamePn/SelectedLetters") != "") return fail("a wrong stroke kept its letters");
    } else {
      std::string line;
      for (int i = 0; i < selected; ++i) line += letter;
      if (game->text("pathGamePn/SelectedLetters") != line)
        return fail("traced letters " + game->text("pathGamePn/SelectedLetters") + " for " +
                    std::to_string(selected) + " tiles");
      for (auto& t : b.letterTiles)
        if (t->Selected && !t->CorrectLetter) return fail(name(t.get()) + " is in the stroke off the path");
      // The pitch rises by 0.1 with each tile, so a stroke of three sounds at 1.3.
      if (std::abs(b.audioSource->pitch() - (1 + 0.1f * static_cast<float>(selected))) > 1e-3f)
        return fail("pitch " + std::to_string(b.audioSource->pitch()) + " for a stroke of " +
                    std::to_string(selected));
    }
    int lit = 0;
    for (auto& star : b.stars) lit += star->color == b.starColor;
    if (lit != std::min(rounds, 3))
      return fail(std::to_string(lit) + " stars lit after " + std::to_string(rounds) + " paths");
  }

  void countRounds(bool done) {
    // GameEnd stays set over several checks, so only its change from false to true counts as a
    // path. The third path starts the wait for the victory panel, the earlier ones the wait for a
    // new round.
    if (done && !pathDone) {
      ++rounds;
      pathDoneAt = now();
      if (rounds == 3) victoryDueSince = now();
    }
    pathDone = done;
    if (done && rounds < 3 && now() - pathDoneAt > 1.05) fail("no new round after a completed path");
  }

  // Records the failure without leaving the caller, which is why the checks return right after it.
  void fail(const std::string& what) { ADD_FAILURE() << what << "\n" << log.report(); }
};

TEST_F(LetterPathRandomTest, TheBoardStaysTrueUnderRandomPlay) {
  random.seed(log.seed());
  set("GameCatalog", 1);
  launch();
  // Stops at the first failure, so the log ends close to the step that broke a rule.
  for (int i = 0; i < kSteps && !HasFailure(); ++i) {
    step();
    check();
  }
  EXPECT_GT(get("AllLevelsPassed"), 0) << "the run never won a level\n" << log.report();
}

}  // namespace
