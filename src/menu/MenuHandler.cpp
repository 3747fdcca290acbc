/*
 * Routes the player between the menu on scene 0 and the games through flags in the stored
 * preferences. Leaving for home writes the flags and loads the scene; on waking, the menu reads
 * them to choose which panel to reopen. Quitting or losing focus zeroes the hand-over keys, so a
 * later start is not led back by them.
 */
#include "menu/MenuHandler.h"

#include "alphabet/gamemanager.h"
#include "core/HandOverKeys.h"
#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/LetterSound.h"

engine::Ref<MenuHandler> MenuHandler::Instance;

void MenuHandler::ClearMenuPrefKey() {
  for (const char* key : kHandOverKeys) PrefsStore::SetVariable(key, 0);
}

void MenuHandler::Awake() {
  if (!Instance)
    Instance = this;
  else
    world().Destroy(gameObject());
  // Cancelling drops the catalogue flag, so the next load of the scene does not reopen it.
  if (cancelMenu) cancelMenu->onClick.AddListener([] { PrefsStore::SetVariable(PrefsKeys::GameCatalog, 0); });
  reopenHandedOverPanel();
  if (PrefsStore::GetInt(PrefsKeys::BackGame) == 1) PrefsStore::SetVariable(PrefsKeys::BackGame, 0);
  if (PrefsStore::GetInt(PrefsKeys::FirstStart) == 0) PrefsStore::SetVariable(PrefsKeys::CurrentLevel, 0);
  world().onQuit("ClearMenuPrefKey", &MenuHandler::ClearMenuPrefKey);
  SetProgressTxt();
}

// A mini-game left through its exit control names the panel to come back to; the first match wins.
void MenuHandler::reopenHandedOverPanel() {
  // Order is priority: with both the find-letter and catalogue flags at 1, only the letter panel
  // opens. The flags are read here, not cleared.
  if (PrefsStore::GetInt(pathGame(PathGameId::FindLetter).handOverKey) == 1) {
    if (letterGamePn) letterGamePn->SetActive(true);
  } else if (PrefsStore::GetInt(pathGame(PathGameId::Path).handOverKey) == 1) {
    if (pathGamePn) pathGamePn->SetActive(true);
  } else if (PrefsStore::GetInt(PrefsKeys::GameCatalog) == 1) {
    if (source) source->Stop();
    if (pnGameLevels) pnGameLevels->SetActive(true);
    // At 0 the letter's game panel opens over the grid; otherwise the grid shows alone.
    if (PrefsStore::GetInt(PrefsKeys::GameCatalogHome) == 0 && pnGame) pnGame->SetActive(true);
  }
}

void MenuHandler::Start() {
  if (PrefsStore::GetInt(PrefsKeys::ReturnHome) == 1 && gamemanager::Instance)
    gamemanager::Instance->StartGameFalse();
  if (boardLetterButton) boardLetterButton->onClick.AddListener([this] { playBoardLetter(); });
  if (_nextLevelButton) _nextLevelButton->onRefusedClick.AddListener([this] { explainRefusedStep(true); });
  if (_prefLevelButton) _prefLevelButton->onRefusedClick.AddListener([this] { explainRefusedStep(false); });
  showStickerCount();  // before the reward: its sticker counts itself in as it lands
  // A count of 3 grants nothing yet, 4 does.
  if (PrefsStore::GetInt(PrefsKeys::PassGameCount) > 3) grantStickerReward();
}

void MenuHandler::OnApplicationFocus(bool focused) {
  if (!focused) ClearMenuPrefKey();
}

void MenuHandler::ReturnHome() {
  // A victory still waiting takes this call; going home then needs another one.
  if (ShowPendingVictory()) return;
  // Clearing comes before the catalogue flag is set, so it cannot wipe it.
  ClearMenuPrefKey();
  PrefsStore::SetVariable(PrefsKeys::GameCatalog, 1);
  // With 24 stars the catalogue comes back without the game panel; with 25 the key keeps its
  // stored value.
  if (PrefsStore::GetInt(PrefsKeys::AllStarCount) % 12 == 0)
    PrefsStore::SetVariable(PrefsKeys::GameCatalogHome, 1);
  world().LoadScene(0);
}

void MenuHandler::LoadScene(int index) { world().LoadScene(index); }

void MenuHandler::ClearGame() {
  // Wipes everything stored, so the two flags must be written afterwards; FirstStart at 1 also
  // keeps Awake from resetting the current level.
  PrefsStore::DeleteAll();
  PrefsStore::SetVariable(PrefsKeys::FirstStart, 1);
  PrefsStore::SetVariable(PrefsKeys::OneLoading, 1);
}

void MenuHandler::playLetterSound(char16_t letter) {
  if (!audioSource) return;
  audioSource->clip = world().resources().LoadClip(letterSoundPath(letter));
  audioSource->Play();
}

void MenuHandler::playBoardLetter() {
  if (audioSource) audioSource->Stop();
  playLetterSound(_currentLetter);
}
