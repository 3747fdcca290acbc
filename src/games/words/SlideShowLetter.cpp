/*
 * Switches a letter button's click sound, underline and text colour together; a missing part is
 * skipped.
 */
#include "games/words/SlideShowLetter.h"

#include "engine/object.h"
#include "engine/world.h"

void SlideShowLetter::Select(bool select) {
  if (select && clickSfx) world().audio().playFree(clickSfx);
  if (underLine) underLine->gameObject().SetActive(select);
  if (letterTxt) letterTxt->color = select ? selectedColor : normalColor;
}
