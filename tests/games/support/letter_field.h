#pragma once
#include <vector>

#include "games/letters/ItemLetterBoard.h"
#include "menu/support/menu_game.h"

// The round's targets on the find-the-letter field, in field order.
std::vector<Letter*> targets(const ItemLetterBoard& board);
// The tiles that are no target.
std::vector<Letter*> others(const ItemLetterBoard& board);

// The open find-the-letter game played to its third star; its first target found.
void winFindLetter(MenuRun& game);
void startFindLetter(MenuRun& game);
