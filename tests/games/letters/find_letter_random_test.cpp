// Thousands of random taps, pauses, letter changes and ways out on the find-the-letter game, with the
// field's invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "games/letters/ItemLetterBoard.h"
#include "games/letters/readable_color.h"
#include "menu/support/random_play.h"

namespace {

// Lets RandomPlay drive the find-the-letter game for 3000 steps. The fixture supplies the launcher
// and panel names, the choice of the next action in play and on the victory, and checkBoard(),
// which compares what the field shows with what its tiles hold. tapTile() adds a check of its own,
// that a tap on the uncovered field gives the sound its tile calls for.
const engine::Color kTileWhite{1, 1, 1, 1}, kTileBlack{0, 0, 0, 1};

class FindLetterRandomTest : public RandomPlay {
 protected:
  FindLetterRandomTest() : RandomPlay(20250611, "LetterLauncher", "letterGamePn") {}

  engine::Component* board() const override { return ItemLetterBoard::Instance.get(); }

  void victoryStep() override {
    if (chance(0.6)) return tapNamed("VictoryHome");
    chance(0.5) ? tapTile() : pause();
  }

  void playStep() override {
    // The limits add up, so each action's share is the gap to the limit before it: 50 in 100 are
    // aimed taps, 20 taps on any tile, 12 pauses, and 1 each for home and exit. Aimed taps need
    // the large share, as a wrong tap undoes the attempt and rounds would seldom be completed.
    int what = pick(100);
    if (what < 50) return tapTile(true);
    if (what < 70) return tapTile();
    if (what < 82) return pause();
    if (what < 88) return tapNamed("letterGamePn/MainLetterButton");
    if (what < 94) return tapNamed("letterGamePn/LvlImageButton");
    if (what < 98) return back();
    if (what < 99) return tapNamed("letterGamePn/HomeButton");
    tapNamed("letterGamePn/ExitButton");
  }

  // A tap on a tile (a target not yet found when `aimed`); on the field it must always sound.
  void tapTile(bool aimed = false) {
    if (!ItemLetterBoard::Instance) return pause();
    std::vector<Letter*> choice;
    for (auto& t : ItemLetterBoard::Instance->letters)
      if (!aimed || (t->CorrectLetter && !t->Selected())) choice.push_back(t.get());
    // Once all targets are found, an aimed tap has nothing to choose from.
    if (choice.empty()) return pause();
    Letter* tile = choice[static_cast<size_t>(pick(static_cast<int>(choice.size())))];
    // Worked out before the tap, which changes Selected(); a target tapped again counts as wrong.
    bool finds = tile->CorrectLetter && !tile->Selected();
    bool covered = game->active("victoryPn");
    log.add("tap " + tile->gameObject().name + " " + tile->letterText->text + (finds ? " (a find)" : ""));
    game->takeSounds();
    game->tap(tile->gameObject());
    // The victory panel lies over the tiles, so no sound is owed.
    if (covered) return;
    auto heard = game->takeClips();
    std::string expected = finds ? "Music/Sfx/correct" : "Music/Sfx/wrong";
    if (std::find(heard.begin(), heard.end(), expected) == heard.end())
      fail("the tap did not sound " + expected);
  }

  void checkBoard() override {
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
      if (t->letterText->color != (t->Selected() ? readableOn(t->selectColor, kTileWhite) : kTileBlack))
        return fail(t->gameObject().name + " letter colour");
      engine::Color bg = t->backgroundImage->color;
      // wrongColor is allowed on any tile, as its flash may still be running when the check comes.
      if (bg != t->wrongColor && bg != (t->Selected() ? t->selectColor : kTileWhite))
        return fail(t->gameObject().name + " background");
    }
    if (targets != board.wordCount) return fail(std::to_string(targets) + " targets");
    std::string expectedLine;
    // Finds fill the line from the left wherever their tiles lie: 1 of 3 found gives the letter
    // and two dashes.
    for (int k = 0; k < board.wordCount; ++k) expectedLine += k < found ? letter : "-";
    if (game->text("letterGamePn/answerText") != expectedLine)
      return fail("answer line " + game->text("letterGamePn/answerText") + " for " + std::to_string(found) +
                  " found");
    countRounds(found == board.wordCount);
    int lit = 0;
    for (auto& star : board.stars) lit += star->color == board.starColor;
    expectStarsLit(lit);
  }
};

TEST_F(FindLetterRandomTest, TheFieldStaysTrueUnderRandomPlay) { play(3000); }

}  // namespace
