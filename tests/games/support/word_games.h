#pragma once
#include <string>

#include "engine/object.h"
#include "menu/support/menu_game.h"

// Playing the word games of a MenuRun as a child would, through the real hit test.

// The card of the find-the-word round that shows a word of the asked letter, while it can be tapped.
engine::GameObject* rightCard(MenuRun& game);
// A card of the round with a word of another letter, while it can be tapped.
engine::GameObject* wrongCard(MenuRun& game);
// Waits up to `seconds` for the round's cards; false when none came.
bool waitForCards(MenuRun& game, float seconds = 5);
// Plays the open find-the-word game to its third star.
void winFindWord(MenuRun& game);

// A finger rubbing the scratch card from its top down to `part` of its height.
void rub(MenuRun& game, const std::string& cardPath, float part = 1);
// Plays the open scratch game to its third card.
void winScratch(MenuRun& game);
