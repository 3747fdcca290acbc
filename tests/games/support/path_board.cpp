#include "games/support/path_board.h"

#include <algorithm>

#include "games/support/path_game_play.h"

std::vector<LetterTile*> currentPath(const LetterBoard& board) {
  auto correct = std::count_if(board.letterTiles.begin(), board.letterTiles.end(),
                               [](auto& t) { return t->CorrectLetter; });
  for (const auto& p : board.paths)
    if (static_cast<long>(p.pathTiles.size()) == correct &&
        std::all_of(p.pathTiles.begin(), p.pathTiles.end(), [](auto& t) { return t->CorrectLetter; })) {
      std::vector<LetterTile*> tiles;
      for (auto& t : p.pathTiles) tiles.push_back(t.get());
      return tiles;
    }
  return {};
}

void winPathGame(MenuRun& game) {
  tapThreeRounds(game, pathGame(PathGameId::Path).panel, [](size_t k) -> engine::GameObject* {
    if (!LetterBoard::Instance) return nullptr;
    auto path = currentPath(*LetterBoard::Instance);
    return k < path.size() ? &path[k]->gameObject() : nullptr;
  });
}

void startPathGame(MenuRun& game) {
  game.run(3);
  auto path = currentPath(*LetterBoard::Instance);
  for (size_t i = 0; i < 3 && i < path.size(); ++i) game.tap(path[i]->gameObject());
}
