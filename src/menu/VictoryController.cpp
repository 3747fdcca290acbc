/*
 * Gives the listed buttons one common interactable state, skipping empty references.
 */
#include "menu/VictoryController.h"

void VictoryController::setInteractable(bool interactable) {
  for (auto& button : buttons)
    if (button) button->interactable = interactable;
}
