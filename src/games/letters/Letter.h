#pragma once
#include <memory>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One tile of the find-the-letter field. A tap on one of the round's targets finds it; a tap on any other
// tile, or on a target already found, is wrong: the tile flashes and the board starts the attempt anew.
class Letter : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> letterText;
  engine::Ref<engine::Image> backgroundImage;
  engine::Color selectColor{0.22f, 0.83f, 0.09f, 1};  // the board gives each target its level's colour
  engine::Color wrongColor{0.95f, 0.3f, 0.3f, 1};
  std::shared_ptr<engine::AudioClip> correctSfx;
  std::shared_ptr<engine::AudioClip> wrongSfx;

  char16_t LetterChar = 0;
  bool CorrectLetter = false;
  bool Founded = false;
  bool Selected() const { return _selected; }

  // Shows the letter on the label and takes it as the tile's letter.
  void ShowLetter(char16_t letter);
  // Marked: the colour behind a white letter (a black one where white would not show); unmarked: a black
  // letter on white.
  void SetSelected(bool selected, engine::Color color);

  void OnPointerClick(engine::PointerEvent&) override;

 private:
  engine::Routine WrongColor();

  bool _selected = false;
  engine::Color _markColor;  // what a flash gives back to a tile that stays marked
};
