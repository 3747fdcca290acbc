#pragma once
#include <vector>

#include "scene/games/path_game_scenes.h"

namespace scene::menu {

// The panel of the find-the-letter game, and the operations of its board.
engine::GameObject& buildLetterGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                         std::vector<engine::Ref<engine::Button>>& lockedButtons);
void registerLetterGameOperations(engine::Registry& registry);

}  // namespace scene::menu
