/*
 * Binds each launcher's play button anew on enable, using the letter index read at that moment, or
 * 0 when there is no menu.
 */
#include "menu/KidGamesPanel.h"

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "menu/MenuHandler.h"

void KidGamesPanel::OnEnable() {
  int letter = MenuHandler::Instance ? MenuHandler::Instance->CurrentLevelIndex : 0;
  for (auto& launcher : launchers) {
    if (!launcher || !launcher->PlayGame) continue;
    // Without this, reopening would stack listeners that still carry the earlier letter.
    launcher->PlayGame->onClick.RemoveAllListeners();
    engine::Ref<LevelLauncher> target = launcher;
    launcher->PlayGame->onClick.AddListener([target, letter] {
      if (target) target->LvlClicked(letter);
    });
  }
  if (balanceText) balanceText->text = std::to_string(PrefsStore::GetIntInRange(PrefsKeys::AllStarCount, 0, storedRange::kMostCount));
}
