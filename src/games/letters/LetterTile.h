#pragma once
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One tile of the letter board: shows a letter and, by its looks, whether it is in the child's stroke.
class LetterTile : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerEnterHandler {
 public:
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Text> letterText;
  engine::Color backgroundNormalColor = engine::Color::white();
  engine::Color letterNormalColor{0, 0, 0, 1};  // the board sets it at every round
  engine::Color letterSelectedColor = engine::Color::white();
  std::shared_ptr<engine::Sprite> normalSprite, selectedSprite;
  std::shared_ptr<engine::AudioClip> selectSfx;

  bool Selected = false;
  char16_t Letter = 0;
  bool CorrectLetter = false;

  // Shows the letter on the label and takes it as the tile's letter.
  void ShowLetter(char16_t letter, engine::Color color);
  void SetLetterColor(engine::Color color);
  // Selecting a tile that is off the path reports a wrong stroke to the board. A selected letter takes
  // letterSelectedColor, or black or white where that would not show on the selection's colour.
  void SetSelected(bool selected, engine::Color selectColor);

  void OnPointerDown(engine::PointerEvent&) override;
  void OnPointerEnter(engine::PointerEvent&) override;

 private:
  void TrySelect();
};
