/*
 * Opening clears the menu's key, writes 1 as the hand-over, then reads the letter and whether it
 * was already won. EarnStar raises this play's own count, which starts at zero even on a replay,
 * and reaching three asks the menu for the victory panel. Leaving writes the hand-over again
 * before scene 0 is loaded.
 */
#include "games/StandInGame.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "core/ruAlphabet.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/MenuHandler.h"

namespace {
constexpr int kStarsToWin = 3;
}

void StandInGame::OnEnable() {
  MenuHandler::ClearMenuPrefKey();
  writeHandOver(1);
  _currentLvl = std::clamp(PrefsStore::GetInt(levelPrefKey), 0, ruAlphabet::kCount - 1);
  // Read before this play stores a star, since a third star would make it true.
  _lvlPassed = PrefsStore::GetInt(composedKey(lvlKey, _currentLvl)) >= kStarsToWin;
  _currentStarCount = 0;
  if (letterText) letterText->text = ruAlphabet::toUtf8(ruAlphabet::at(_currentLvl));
  showStars();
}

void StandInGame::EarnStar() {
  if (_currentStarCount >= kStarsToWin) return;
  ++_currentStarCount;
  auto& store = engine::PlayerPrefs::store();
  std::string starsKey = composedKey(lvlKey, _currentLvl);
  // With 2 stored, the first two stars of a replay write nothing and the third writes 3.
  if (store.GetInt(starsKey) < _currentStarCount) store.SetInt(starsKey, _currentStarCount);
  if (source) source->PlayOneShot(starSfx);
  showStars();
  if (_currentStarCount == kStarsToWin && MenuHandler::Instance)
    MenuHandler::Instance->VictoryPn(victoryDelay, ruAlphabet::toUtf8(ruAlphabet::at(_currentLvl)), lvlKey,
                                     gameName, _currentLvl, _lvlPassed);
}

void StandInGame::ExitToMenu() {
  writeHandOver(handOverOnExit);
  world().LoadScene(0);
}

void StandInGame::writeHandOver(int value) {
  if (saveHandOver)
    PrefsStore::SetVariable(handOverKey, value);
  else
    engine::PlayerPrefs::store().SetInt(handOverKey, value);
}

void StandInGame::showStars() {
  for (int i = 0; i < static_cast<int>(starImages.size()); ++i)
    if (starImages[i]) starImages[i]->sprite = i < _currentStarCount ? starOn : starOff;
}
