/*
 * Edits the number directly in the display's text, which is the only copy of the entry; the keys
 * are brought in line with it by LateUpdate, not by Type or Erase.
 */
#include "scene/alphabet/digit_pad.h"

namespace scene {

// A leading zero is replaced: "0" then "5" reads 5.
void DigitPad::Type(std::string digit) {
  if (!display || digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return;
  std::string& text = display->text;
  if (text == "0") text.clear();
  if (text.size() < maxDigits) text += digit;
}

void DigitPad::OnEnable() {
  if (display) display->text.clear();
  showKeys();
}

// An empty entry is left alone, because pop_back on an empty string is undefined.
void DigitPad::Erase() {
  if (display && !display->text.empty()) display->text.pop_back();
}

void DigitPad::showKeys() {
  size_t typed = display ? display->text.size() : 0;
  for (auto& key : digitKeys)
    if (key) key->interactable = typed < maxDigits;
  if (eraseKey) eraseKey->interactable = typed > 0;
}

}  // namespace scene
