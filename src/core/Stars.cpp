/*
 * Keeps each game's stars per letter and its number of won letters in the player's store. Reads
 * are clamped, and raise and recordLetterWon compare with the clamped value before writing, so a
 * weaker result does not replace a better one.
 */
#include "core/Stars.h"

#include <algorithm>
#include <string>

#include "core/PrefsKeys.h"
#include "core/ruAlphabet.h"
#include "engine/prefs.h"

namespace gameStars {
namespace {

engine::Prefs& player() { return engine::PlayerPrefs::store(); }
std::string wonKey(std::string_view prefix) { return std::string(prefix) + "LastLvl"; }

}  // namespace

int at(const engine::Prefs& store, std::string_view prefix, int letter) {
  return std::clamp(store.GetInt(composedKey(prefix, letter), 0), 0, kStarsToWin);
}

int at(std::string_view prefix, int letter) { return at(player(), prefix, letter); }

bool won(std::string_view prefix, int letter) { return at(prefix, letter) == kStarsToWin; }

// A count of 0 writes nothing, since a missing key already reads as 0; keepCount is what creates
// the key.
void raise(std::string_view prefix, int letter, int count) {
  if (at(prefix, letter) < count) player().SetInt(composedKey(prefix, letter), count);
}

void keepCount(std::string_view prefix, int letter) {
  std::string key = composedKey(prefix, letter);
  // Asks for the key itself, because at() gives 0 both for a missing key and for a stored 0.
  if (player().HasKey(key)) return;
  player().SetInt(key, 0);
  player().Save();
}

int lettersWon(std::string_view prefix) {
  return std::clamp(player().GetInt(wonKey(prefix), 0), 0, ruAlphabet::kCount);
}

void recordLetterWon(std::string_view prefix, int letter) {
  // A win at letter 4 stores 5; a later win at letter 2 would store 3 and is skipped.
  if (!ruAlphabet::inRange(letter) || lettersWon(prefix) >= letter + 1) return;
  player().SetInt(wonKey(prefix), letter + 1);
  player().Save();
}

}  // namespace gameStars
