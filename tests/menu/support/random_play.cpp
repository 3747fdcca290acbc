/*
 * Picks one random step at a time from what is on screen, and checks the game after each. Steps
 * outside the game lead back to its panel, while a derived test plays inside it and reports the
 * board's state through countRounds. Round counts and times kept between checks show a new round
 * or a victory panel that comes too late. Each step is logged, so a failure prints the way to it.
 */
#include "menu/support/random_play.h"

#include <algorithm>

#include "engine/input.h"

// `log` is declared before `random_`, so its seed is ready when the generator is built from it.
RandomPlay::RandomPlay(uint32_t defaultSeed, std::string launcher, std::string panel)
    : log(defaultSeed), random_(log.seed()), launcher_(std::move(launcher)), panel_(std::move(panel)) {}

void RandomPlay::play(int steps) {
  set("GameCatalog", 1);
  launch();
  for (int i = 0; i < steps && !HasFailure(); ++i) {
    step();
    check();
  }
  EXPECT_GT(get("AllLevelsPassed"), 0) << "the run never won a level\n" << log.report();
}

void RandomPlay::step() {
  // The order matters: the victory panel is asked about before the game's panel, so it gets its
  // own step even if both are active.
  if (game->active("victoryPn")) return victoryStep();
  if (game->active(panel_)) return playStep();
  // A drag may still be held when the game's panel closes; it is let go before anything else is
  // tapped.
  if (game->world.input().pointerIsDown()) {
    log.add("release");
    game->world.input().pointerUp({0, 0});
    return game->frame();
  }
  if (game->active("pnGame")) {
    if (chance(0.3)) {
      int letter = pick(4);
      log.add("letter " + std::to_string(letter));
      return game->call("MenuHandler", "SetCurrentLevel", {letter});
    }
    return tapNamed("pnGame/" + launcher_ + "/PlayGame");
  }
  if (game->active("pnGameLevels")) return tapNamed("LevelBlock0");
  tapNamed("OpenLearningPath");
}

void RandomPlay::victoryStep() { chance(0.7) ? tapNamed("VictoryHome") : pause(); }

void RandomPlay::check() {
  // Cleared before the deadline is tested, so a panel first seen at this check is never called
  // late.
  if (victoryDueSince_ >= 0 && game->active("victoryPn")) victoryDueSince_ = -1;
  if (victoryDueSince_ >= 0 && now() - victoryDueSince_ > 2.05) return fail("the victory panel did not come");
  bool open = game->active(panel_);
  // Opened again, or opened anew by a reload: a new game.
  if (open && (!open_ || !seen_)) rounds_ = 0, roundDone_ = false;
  open_ = open;
  // Remembered for the next check: if this board is gone by then, the open panel holds a new game
  // and the count restarts.
  seen_ = board();
  if (open) checkBoard();
}

void RandomPlay::countRounds(bool complete) {
  // Only the change to complete counts, so a round that stays complete over ten checks adds one.
  if (complete && !roundDone_) {
    ++rounds_;
    roundDoneAt_ = now();
    if (rounds_ == 3) victoryDueSince_ = now();
  }
  roundDone_ = complete;
  if (complete && rounds_ < 3 && now() - roundDoneAt_ > 1.05)
    fail("no new round a second after a completed one");
}

void RandomPlay::expectStarsLit(int lit) {
  if (lit != std::min(rounds_, 3))
    fail(std::to_string(lit) + " stars lit after " + std::to_string(rounds_) + " completed rounds");
}

void RandomPlay::pause() {
  // Seven in ten pauses last 0.05 to 0.4 s; the others last 0.9 to 1.3 s, around the second in
  // which a new round is due.
  float seconds =
      chance(0.7) ? 0.05f * static_cast<float>(1 + pick(8)) : 0.9f + 0.1f * static_cast<float>(pick(5));
  log.add("pause " + std::to_string(seconds));
  game->run(seconds);
}

void RandomPlay::tapNamed(const std::string& path) {
  log.add("tap " + path);
  game->tap(path);
}

void RandomPlay::back() {
  log.add("back");
  game->world.pressBackKey();
  game->frame();
}

void RandomPlay::fail(const std::string& what) { ADD_FAILURE() << what << "\n" << log.report(); }
