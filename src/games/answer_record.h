#pragma once
#include <string>

namespace engine {
class World;
}

// A right or wrong answer of a learning-path game (named by its star prefix) at a letter, counted for the
// parents in the playing child's activity record on today's date.
void recordAnswer(const engine::World& world, const std::string& game, int letterIndex, bool right);
