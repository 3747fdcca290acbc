#pragma once
#include <random>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "menu/support/menu_game.h"
#include "menu/support/step_log.h"

// Seeded random play on one game of the learning path. It takes the steps outside the game (the victory
// panel, the letter's game panel with a random letter, the catalogue, the main menu) and keeps the count
// of the game's rounds; a test gives the steps inside the game and the board's invariants.
class RandomPlay : public MenuTest {
 protected:
  RandomPlay(uint32_t defaultSeed, std::string launcher, std::string panel);

  // Runs that many steps with a check after each, until an invariant breaks.
  void play(int steps);

  virtual void playStep() = 0;                   // one step while the game's panel is up
  virtual void checkBoard() = 0;                 // its invariants while the panel is up
  virtual engine::Component* board() const = 0;  // the live board
  virtual void victoryStep();

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  double now() const { return game->world.time().time; }
  void pause();
  void tapNamed(const std::string& path);
  void back();
  // Counts a round when `complete` turns true; a round short of the third gives way to a new one within
  // a second, and the third brings the victory panel within two.
  void countRounds(bool complete);
  void expectStarsLit(int lit);
  void fail(const std::string& what);
  // Checks between the moves of a longer step.
  void check();

  StepLog log;

 private:
  void step();

  std::mt19937 random_;
  std::string launcher_, panel_;
  bool open_ = false;
  engine::Ref<engine::Component> seen_;
  bool roundDone_ = false;
  int rounds_ = 0;
  double roundDoneAt_ = 0;
  double victoryDueSince_ = -1;  // a third star whose victory panel has not been seen yet
};
