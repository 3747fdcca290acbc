// Thousands of random presses, moves with and without a held button, releases, taps, pauses and ways
// out on the letter path game, with the board's invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/ui/image.h"
#include "games/letters/LetterBoard.h"
#include "games/support/path_board.h"
#include "menu/support/random_play.h"

namespace {

class LetterPathRandomTest : public RandomPlay {
 protected:
  LetterPathRandomTest() : RandomPlay(20250612, "PathLauncher", "pathGamePn") {}

  engine::Vec2 pointer{0, 0};

  engine::Component* board() const override { return LetterBoard::Instance.get(); }
  LetterBoard& pathBoard() const { return *LetterBoard::Instance; }
  engine::Input& input() const { return game->world.input(); }

  void playStep() override {
    int what = pick(100);
    if (what < 25) return press(aimedTile());
    if (what < 52) return move(chance(0.7) ? aimedTile() : anyTile());
    if (what < 61) return release();
    if (what < 74) return tap(aimedTile());
    if (what < 84) return pause();
    // Leaving is rare enough that a run finishes three rounds in one visit now and then, whatever the seed.
    if (what < 95) return trace();
    if (what < 98) return back();
    if (what < 99) return tapNamed("pathGamePn/HomeButton");
    tapNamed("pathGamePn/RestartButton");
  }

  LetterTile* anyTile() { return pathBoard().letterTiles[static_cast<size_t>(pick(24))].get(); }
  // Mostly the tile after the stroke along the path, so that paths get finished.
  LetterTile* aimedTile() {
    auto path = currentPath(pathBoard());
    if (path.empty() || chance(0.2)) return anyTile();
    size_t next = 0;
    for (size_t i = 0; i < path.size(); ++i)
      if (path[i]->Selected) next = i + 1;
    return path[next < path.size() ? next : 0];
  }
  std::string name(LetterTile* t) { return t->gameObject().name + " " + t->letterText->text; }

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
    bool still = !pathBoard().GameEnd && !pathBoard().IsRoutineRunning("SetWrongPathColor");
    log.add(std::string(held ? "drag to " : "move (no button) to ") + name(t));
    std::vector<bool> before;
    for (auto& tile : pathBoard().letterTiles) before.push_back(tile->Selected);
    game->takeSounds();
    engine::Vec2 from = pointer, to = t->gameObject().worldCenter();
    for (int s = 1; s <= 4; ++s) {
      input().pointerMove(from + (to - from) * (static_cast<float>(s) / 4));
      game->frame();
    }
    pointer = to;
    if (held || !still) return;
    std::vector<bool> after;
    for (auto& tile : pathBoard().letterTiles) after.push_back(tile->Selected);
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
    game->run(pathBoard().IsRoutineRunning("SetWrongPathColor") ? 0.55f : 0.01f);
    engine::WorldRect area = pathBoard().gameObject().worldRect();
    pointer = area.center - area.size * 0.5f + engine::Vec2{4, 4};
    input().pointerDown(pointer);
    input().pointerUp(pointer);
    game->frame();
    check();
    for (LetterTile* t : currentPath(pathBoard())) {
      game->tap(t->gameObject());
      check();
    }
  }

  void checkBoard() override {
    auto& b = pathBoard();
    std::string letter = game->text("pathGamePn/MainLetter");
    auto path = currentPath(b);
    int correct = 0, selected = 0;
    bool flashing = false;
    for (auto& t : b.letterTiles) {
      correct += t->CorrectLetter;
      if (t->CorrectLetter != (t->letterText->text == letter))
        return fail(name(t.get()) + " shows the letter off the path");
      selected += t->Selected;
      flashing |= t->backgroundImage->color == b.wrongPathColor;
      if (!t->Selected && t->backgroundImage->color != t->backgroundNormalColor)
        return fail(name(t.get()) + " background");
    }
    if (path.empty() || static_cast<int>(path.size()) != correct)
      return fail("the path tiles are no prepared path");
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
      if (std::abs(b.audioSource->pitch() - (1 + 0.1f * static_cast<float>(selected))) > 1e-3f)
        return fail("pitch " + std::to_string(b.audioSource->pitch()) + " for a stroke of " +
                    std::to_string(selected));
    }
    int lit = 0;
    for (auto& star : b.stars) lit += star->color == b.starColor;
    expectStarsLit(lit);
  }
};

TEST_F(LetterPathRandomTest, TheBoardStaysTrueUnderRandomPlay) { play(3000); }

}  // namespace
