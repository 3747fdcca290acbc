#pragma once
#include <string>
#include <vector>

#include "engine/keys.h"

// The Russian ЙЦУКЕН keyboard: its letter rows from the top, and the letter on each key of a physical
// keyboard, wherever the player's layout puts Latin letters.
namespace russianKeyboard {

const std::vector<std::vector<std::string>>& rows();
// The capital letter on that key, or empty when the key carries none.
std::string letterAt(engine::Key key);

}  // namespace russianKeyboard
