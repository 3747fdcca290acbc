#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "core/PathGames.h"
#include "engine/object.h"
#include "menu/support/menu_game.h"

// How the tests play each game of the letter panel, from its panel just opened by its launcher.
struct PathGamePlay {
  PathGameId id;
  void (*win)(MenuRun& game);  // to the third star, as a child plays
  // A first move or two, for the screen walker's look at the game under way, named `look`; null for a
  // game the walker looks at on a walk of its own.
  void (*start)(MenuRun& game);
  const char* look;
};
const PathGamePlay& playOf(PathGameId game);

// Three rounds a second apart, each tapping the tiles `tile` gives (the k-th, until there is none) while
// `panel` is open. A tile is looked up again before each tap: a tap may end the round or the game, and
// its board with it.
void tapThreeRounds(MenuRun& game, const std::string& panel,
                    const std::function<engine::GameObject*(size_t k)>& tile);
