#pragma once
#include <string_view>

namespace engine {
class Prefs;
}

// A learning-path game is won at a letter with its third star; no game earns more there.
inline constexpr int kStarsToWin = 3;

// A game's record at the letters, under its star prefix: its best stars at letter i ("<prefix>i"), and
// how many letters from А on it has won ("<prefix>LastLvl", one past the furthest letter won). A damaged
// store may hold any number there; it is read as the nearest that can be (0 to three stars, 0 to 33
// letters).
namespace gameStars {

int at(const engine::Prefs& store, std::string_view prefix, int letter);
// In the player's store, as every function below.
int at(std::string_view prefix, int letter);
bool won(std::string_view prefix, int letter);
// Raises the best to `count`, never lowers it; it reaches the disk with the store's next save.
void raise(std::string_view prefix, int letter, int count);
// The letter gets a count of its own, 0 until its first star, where it has none yet (saved at once).
void keepCount(std::string_view prefix, int letter);

int lettersWon(std::string_view prefix);
// A win at `letter` counts every letter up to it as won (saved at once).
void recordLetterWon(std::string_view prefix, int letter);

}  // namespace gameStars
