/*
 * Builds the parents' report on one child as JSON. ofChild puts it together from the small helpers
 * before it, and all of them read the store they are given, not the current player's, so the child
 * need not be the one playing. The store is const throughout. Star and sticker counts are clamped
 * on reading, so a damaged store cannot put absurd numbers there.
 */
#include "core/ProgressReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/PathGames.h"
#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/prefs.h"

namespace progressReport {
namespace {

int storedCount(const engine::Prefs& store, const char* key) {
  return std::clamp(store.GetInt(key, 0), 0, storedRange::kMostCount);
}

nlohmann::json letters(const engine::Prefs& store) {
  auto out = nlohmann::json::array();
  for (int i = 0; i < ruAlphabet::kCount; ++i) {
    nlohmann::json stars;
    // The writing game is off the path and its reportName is null, which must not be used as a
    // member name; the onPath test keeps it out.
    for (const PathGame& game : kPathGames)
      if (game.onPath) stars[game.reportName] = gameStars::at(store, game.starPrefix, i);
    out.push_back({{"letter", ruAlphabet::toUtf8(ruAlphabet::at(i))}, {"stars", stars}});
  }
  return out;
}

nlohmann::json days(const engine::Prefs& store, activity::Day today) {
  auto out = nlohmann::json::array();
  for (const auto& day : activity::lastDays(store, today, kDaysShown))
    out.push_back({{"date", activity::dayText(day.day)}, {"minutes", day.minutes}});
  return out;
}

nlohmann::json hardest(const engine::Prefs& store, activity::Day today) {
  auto out = nlohmann::json::array();
  for (const auto& a : activity::hardest(store, today, kDaysShown))
    out.push_back({{"letter", a.letter}, {"wrong", a.wrong}, {"right", a.right}});
  return out;
}

}  // namespace

// Each game's frontier is the letter after the last one it has won; the path stands at the lowest of them.
int currentLetter(const engine::Prefs& store) {
  int frontier = ruAlphabet::kCount;
  for (const PathGame& game : kPathGames) {
    if (!game.onPath) continue;
    // Starting at -1 puts the frontier of a game without a win at 0, the first letter. Only the
    // last win counts and gaps before it are passed over: wins at 0 and 4 give a frontier of 5.
    int won = -1;
    for (int i = 0; i < ruAlphabet::kCount; ++i)
      if (gameStars::at(store, game.starPrefix, i) == kStarsToWin) won = i;
    frontier = std::min(frontier, won + 1);
  }
  // Frontiers of 5, 7, 3 and 6 give 3, the letter Г. Once Я is won in all the path's games each
  // frontier is 33, one past the alphabet, and is brought back to 32.
  return std::min(frontier, ruAlphabet::kCount - 1);
}

nlohmann::json ofChild(const engine::Prefs& store, const std::string& name, activity::Day today) {
  return {{"name", name},
          {"letters", letters(store)},
          {"current_letter", ruAlphabet::toUtf8(ruAlphabet::at(currentLetter(store)))},
          {"star_balance", storedCount(store, PrefsKeys::AllStarCount)},
          {"stickers",
           {{"earned", storedCount(store, PrefsKeys::StickerCount)},
            {"placed", storedCount(store, PrefsKeys::PlacedStickers)}}},
          {"days", days(store, today)},
          {"hardest", hardest(store, today)}};
}

}  // namespace progressReport
