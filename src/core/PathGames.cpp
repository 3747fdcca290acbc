/*
 * Looks a game up in kPathGames by its prefix's text.
 */
#include "core/PathGames.h"

const PathGame* pathGameWithPrefix(std::string_view starPrefix) {
  for (const PathGame& game : kPathGames)
    if (starPrefix == game.starPrefix) return &game;
  return nullptr;
}
