/*
 * Tells the path in play from the other prepared ones by the tiles' CorrectLetter flags alone.
 */
#include "games/support/path_board.h"

#include <algorithm>

std::vector<LetterTile*> currentPath(const LetterBoard& board) {
  auto correct = std::count_if(board.letterTiles.begin(), board.letterTiles.end(),
                               [](auto& t) { return t->CorrectLetter; });
  // The sizes must match too: a shorter or empty path would pass all_of by itself.
  for (const auto& p : board.paths)
    if (static_cast<long>(p.pathTiles.size()) == correct &&
        std::all_of(p.pathTiles.begin(), p.pathTiles.end(), [](auto& t) { return t->CorrectLetter; })) {
      std::vector<LetterTile*> tiles;
      for (auto& t : p.pathTiles) tiles.push_back(t.get());
      return tiles;
    }
  return {};
}
