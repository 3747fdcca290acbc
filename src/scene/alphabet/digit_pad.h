#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace scene {

// Types a number of a few digits into a label with buttons, so that no keyboard is needed. Each opening
// starts an entry of its own, empty. A key that could do nothing (a digit when the number is full, erase
// when it is empty) looks inactive.
class DigitPad : public engine::Component {
 public:
  engine::Ref<engine::Text> display;
  std::vector<engine::Ref<engine::Button>> digitKeys;
  engine::Ref<engine::Button> eraseKey;
  size_t maxDigits = 3;

  void Type(std::string digit);
  void Erase();
  void OnEnable() override;
  void LateUpdate() override { showKeys(); }

 private:
  void showKeys();
};

}  // namespace scene
