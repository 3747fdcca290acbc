#include "games/support/letter_field.h"

#include "games/support/path_game_play.h"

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

void winFindLetter(MenuRun& game) {
  tapThreeRounds(game, pathGame(PathGameId::FindLetter).panel, [](size_t k) -> engine::GameObject* {
    if (!ItemLetterBoard::Instance) return nullptr;
    auto aims = targets(*ItemLetterBoard::Instance);
    return k < aims.size() ? &aims[k]->gameObject() : nullptr;
  });
}

void startFindLetter(MenuRun& game) {
  game.run(3);
  if (auto aims = targets(*ItemLetterBoard::Instance); !aims.empty()) game.tap(aims[0]->gameObject());
}
