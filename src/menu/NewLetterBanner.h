#pragma once
#include "engine/component.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

// A letter has just opened: it stands large in the middle of the menu with confetti while the guide says
// "Новая буква — бэ!" (the task of the banner's panel), then the banner goes by itself or at a tap.
class NewLetterBanner : public engine::Component {
 public:
  engine::Ref<engine::Text> letterText;
  engine::Ref<engine::ParticleSystem> confetti;
  engine::Color vowelColor{1, 0, 0, 1}, consonantColor{0, 0, 1, 1};
  float showSeconds = 3.5f;

  void Show(int letterIndex);
  void Close() { gameObject().SetActive(false); }
  int letterIndex() const { return letterIndex_; }

 private:
  engine::Routine Hold();
  int letterIndex_ = 0;
};
