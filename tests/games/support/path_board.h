#pragma once
#include <vector>

#include "games/letters/LetterBoard.h"

// The round's path on the letter path board, start tile first: the prepared path whose tiles all carry
// the level's letter.
std::vector<LetterTile*> currentPath(const LetterBoard& board);
