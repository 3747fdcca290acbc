#pragma once
#include <memory>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// A letter button in the slide show's row: underlined and in its selected colour while its slide shows.
class SlideShowLetter : public engine::Component {
 public:
  engine::Color selectedColor{1, 1, 1, 1};
  engine::Color normalColor{0.18f, 0.22f, 0.38f, 1};
  std::shared_ptr<engine::AudioClip> clickSfx;
  engine::Ref<engine::Text> letterTxt;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> underLine;
  bool IsVowel = false;

  // Selecting plays the click.
  void Select(bool select);
};
