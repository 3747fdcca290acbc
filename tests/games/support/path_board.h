#pragma once
#include <vector>

#include "games/letters/LetterBoard.h"
#include "menu/support/menu_game.h"

// The round's path on the letter path board, start tile first: the prepared path whose tiles all carry
// the level's letter.
std::vector<LetterTile*> currentPath(const LetterBoard& board);

// The open path game played to its third star; its first three tiles traced.
void winPathGame(MenuRun& game);
void startPathGame(MenuRun& game);
