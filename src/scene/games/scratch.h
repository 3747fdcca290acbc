#pragma once
#include <vector>

#include "scene/games/path_game_scenes.h"

namespace scene::menu {

// The panel of the scratch-letters game, and the operations of its card creator.
engine::GameObject& buildScratchGamePanel(engine::GameObject& overlay, MenuHandler& menu,
                                          const PathGame& game,
                                          std::vector<engine::Ref<engine::Button>>& lockedButtons);
void registerScratchGameOperations(engine::Registry& registry);

}  // namespace scene::menu
