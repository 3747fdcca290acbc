#pragma once
#include <vector>

#include "scene/games/path_game_scenes.h"

namespace scene::menu {

// The panel of the find-the-word game, and the operations of its manager.
engine::GameObject& buildFindWordPanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                       std::vector<engine::Ref<engine::Button>>& lockedButtons);
void registerFindWordOperations(engine::Registry& registry);

}  // namespace scene::menu
