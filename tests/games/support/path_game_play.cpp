/*
 * Ties each game of the catalogue to the functions that win and start it, and plays tile games by
 * tapping through three rounds. The table is read by id used as an index, so its rows must keep
 * the catalogue's order, which is checked at compile time.
 */
#include "games/support/path_game_play.h"

#include <array>

#include "games/support/letter_field.h"
#include "games/support/path_board.h"
#include "games/support/trace_board.h"
#include "games/support/word_games.h"

namespace {

constexpr std::array<PathGamePlay, kPathGames.size()> kPlays{{
    {.id = PathGameId::Path, .win = &winPathGame, .start = &startPathGame, .look = "path-game"},
    {.id = PathGameId::FindLetter, .win = &winFindLetter, .start = &startFindLetter, .look = "find-letter"},
    {.id = PathGameId::FindWord, .win = &winFindWord, .start = &startFindWord, .look = "find-word"},
    {.id = PathGameId::Scratch, .win = &winScratch, .start = &startScratch, .look = "scratch"},
    {.id = PathGameId::Trace, .win = &winTrace, .start = nullptr, .look = nullptr},
}};

constexpr bool everyGameHasItsRow() {
  for (size_t g = 0; g < kPathGames.size(); ++g)
    if (kPlays[g].id != kPathGames[g].id) return false;
  return true;
}
static_assert(everyGameHasItsRow(), "one row for each game of the catalogue, in its order");

}  // namespace

const PathGamePlay& playOf(PathGameId game) { return kPlays[static_cast<size_t>(game)]; }

void tapThreeRounds(MenuRun& game, const std::string& panel,
                    const std::function<engine::GameObject*(size_t k)>& tile) {
  for (int round = 0; round < 3; ++round) {
    // Waits only between rounds, so control returns right after the last tap.
    if (round > 0) game.run(1.1f);
    // The panel is checked before `tile` is asked, since a closed game may have no board to look
    // in.
    for (size_t k = 0; game.active(panel); ++k) {
      engine::GameObject* next = tile(k);
      if (!next) break;
      game.tap(*next);
    }
  }
}
