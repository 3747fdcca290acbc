/*
 * Shows one letter's banner and lets a routine close it; an index outside the alphabet changes
 * nothing.
 */
#include "menu/NewLetterBanner.h"

#include "core/ruAlphabet.h"
#include "engine/object.h"

void NewLetterBanner::Show(int letterIndex) {
  if (!ruAlphabet::inRange(letterIndex)) return;
  letterIndex_ = letterIndex;
  if (letterText) {
    letterText->text = ruAlphabet::toUtf8(ruAlphabet::at(letterIndex));
    letterText->color = ruAlphabet::isVowel(letterText->text) ? vowelColor : consonantColor;
  }
  gameObject().SetActive(true);
  if (confetti) confetti->Play();
  // A second letter gets its full showSeconds; the earlier countdown would close it too soon.
  StopRoutine("Hold");
  StartRoutine(Hold(), "Hold");
}

engine::Routine NewLetterBanner::Hold() {
  co_await engine::WaitSeconds{showSeconds};
  Close();
}
