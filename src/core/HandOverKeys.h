#pragma once
#include <array>

#include "core/PrefsKeys.h"

namespace engine {
class Prefs;
}

// The keys with which a mini-game tells the reloaded menu which panel to reopen, in the order in which the
// menu clears them. They mean something only within one run of the game.
inline constexpr std::array<const char*, 9> kHandOverKeys = {
    PrefsKeys::GameCatalog,         PrefsKeys::GameCatalogHome,   PrefsKeys::ActiveWordLvlPn,
    PrefsKeys::PathGameLvl,         PrefsKeys::ReturnHome,        PrefsKeys::ActiveScratchLvlPn,
    PrefsKeys::ActiveFindWordLvlPn, PrefsKeys::ActivePuzzleLvlPn, PrefsKeys::KidsGames};

// At launch: keys that a run which ended without its quit (a crash, a kill) left set are cleared, so that
// the game starts on the main menu. Writes only the keys that are set, and saves once.
void clearStaleHandOverKeys();
void clearStaleHandOverKeys(engine::Prefs& store);
