/*
 * Splits the field's tiles by their CorrectLetter flag, keeping the board's order; the raw
 * pointers handed out keep no tile alive.
 */
#include "games/support/letter_field.h"

namespace {
std::vector<Letter*> tilesWhere(const ItemLetterBoard& board, bool target) {
  std::vector<Letter*> tiles;
  for (const auto& t : board.letters)
    if (t->CorrectLetter == target) tiles.push_back(t.get());
  return tiles;
}
}  // namespace

std::vector<Letter*> targets(const ItemLetterBoard& board) { return tilesWhere(board, true); }
std::vector<Letter*> others(const ItemLetterBoard& board) { return tilesWhere(board, false); }
