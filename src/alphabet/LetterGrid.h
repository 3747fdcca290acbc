#pragma once
#include "engine/component.h"

class ButMusic;

// What a letter button asks of the alphabet whose grid holds it: the button keeps its own pictures, the
// grid the selected letter, the guessing games and the sounds.
class LetterGrid : public engine::Component {
 public:
  // `typepesnia` 2 marks a letter played by sequence play; taps pass another value.
  virtual void letterTapped(ButMusic& button, int typepesnia) = 0;
  // A tap while the grid pours in: the letter speaks once the grid is complete.
  virtual void playWhenBuilt(engine::GameObject& button, int typepesnia) = 0;
};
