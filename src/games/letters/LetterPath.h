#pragma once
#include <vector>

#include "engine/ref.h"

class LetterTile;

// One prepared path of the letter board: its tiles in order from the start tile to the end tile.
struct LetterPath {
  std::vector<engine::Ref<LetterTile>> pathTiles;
};
