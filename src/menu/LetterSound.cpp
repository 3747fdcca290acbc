/*
 * Builds the clip path of a letter; without a gamemanager it gives the plain one.
 */
#include "menu/LetterSound.h"

#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"

std::string letterSoundPath(char16_t letter) {
  bool names = gamemanager::Instance && gamemanager::Instance->zvuki == 2;
  return "Music/" + ruAlphabet::toUtf8(letter) + (names ? "0" : "");
}
