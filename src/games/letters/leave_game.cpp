/*
 * Shows a pending victory in place of leaving; only when there is none does toLetterPanel hide the
 * game and ask the menu for the letter's panel.
 */
#include "games/letters/leave_game.h"

#include "engine/object.h"
#include "menu/MenuHandler.h"

namespace leaveGame {

bool victoryShownInstead() { return MenuHandler::Instance && MenuHandler::Instance->ShowPendingVictory(); }

void toLetterPanel(engine::GameObject& gamePanel, int letterIndex) {
  if (victoryShownInstead()) return;
  gamePanel.SetActive(false);
  if (MenuHandler::Instance) MenuHandler::Instance->ShowLetterPanel(letterIndex);
}

}  // namespace leaveGame
