/*
 * Pairs each game of the letter panel with its icon, colour, panel builder and registration
 * function in one compile-time table, which the lookup at the end indexes by the game's id.
 */
#include "scene/games/path_game_scenes.h"

#include <array>

#include "scene/games/find_letter.h"
#include "scene/games/find_word.h"
#include "scene/games/letter_path.h"
#include "scene/games/scratch.h"
#include "scene/games/trace.h"
#include "scene/widgets/style.h"

namespace scene::menu {

namespace {

// The length comes from kPathGames, so a surplus row does not compile, and a forgotten one leaves
// a zeroed row at the end.
constexpr std::array<PathGameScene, kPathGames.size()> kScenes{{
    {.id = PathGameId::Path,
     .look = {.icon = "next", .color = style::kSky},
     .buildPanel = &buildPathGamePanel,
     .registerOperations = &registerPathGameOperations},
    {.id = PathGameId::FindLetter,
     .look = {.icon = "question", .color = style::kBerry},
     .buildPanel = &buildLetterGamePanel,
     .registerOperations = &registerLetterGameOperations},
    {.id = PathGameId::FindWord,
     .look = {.icon = "picture", .color = style::kGrass},
     .buildPanel = &buildFindWordPanel,
     .registerOperations = &registerFindWordOperations},
    {.id = PathGameId::Scratch,
     .look = {.icon = "sparkles", .color = style::kGrape},
     .buildPanel = &buildScratchGamePanel,
     .registerOperations = &registerScratchGameOperations},
    {.id = PathGameId::Trace,
     .look = {.icon = "pencil", .color = style::kOrange},
     .buildPanel = &buildTraceGamePanel,
     .registerOperations = &registerTraceGameOperations},
}};

// Compares the ids position by position, so two swapped rows stop the build instead of opening the
// wrong game.
constexpr bool everyGameHasItsRow() {
  for (size_t g = 0; g < kPathGames.size(); ++g)
    if (kScenes[g].id != kPathGames[g].id) return false;
  return true;
}
static_assert(everyGameHasItsRow(), "one row for each game of the catalogue, in its order");

}  // namespace

// The id's numeric value is the index and no bounds are checked, so the enumerators must count
// from 0 in row order.
const PathGameScene& pathGameScene(PathGameId game) { return kScenes[static_cast<size_t>(game)]; }

}  // namespace scene::menu
