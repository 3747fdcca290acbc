#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ActivityRecord.h"

namespace engine {
class Prefs;
}

// What a parent is shown of one child, read from the child's store: each letter's stars in the four
// learning-path games, the letter the child is on, the star balance, the stickers, the play time of the
// last fourteen days and the letters with the most wrong answers in them.
namespace progressReport {

inline constexpr int kDaysShown = 14;

// {"name", "letters": [{"letter", "stars": {"path", "find_letter", "find_word", "scratch"}}],
//  "current_letter", "star_balance", "stickers": {"earned", "placed"},
//  "days": [{"date", "minutes"}], "hardest": [{"letter", "wrong", "right"}]}
nlohmann::json ofChild(const engine::Prefs& store, const std::string& name, activity::Day today);

// The letter the learning path stands at: the first one not yet won in all four games, Я once all are.
int currentLetter(const engine::Prefs& store);

}  // namespace progressReport
