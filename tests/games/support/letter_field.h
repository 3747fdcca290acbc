#pragma once
#include <vector>

#include "games/letters/ItemLetterBoard.h"

// The round's targets on the find-the-letter field, in field order.
std::vector<Letter*> targets(const ItemLetterBoard& board);
// The tiles that are no target.
std::vector<Letter*> others(const ItemLetterBoard& board);
