#pragma once
#include <vector>

#include "engine/ref.h"
#include "engine/ui/button.h"
#include "scene/menu/parts.h"

namespace engine {
class GameObject;
}
class MenuHandler;

namespace scene::menu {

// The panels of the find-the-word game and of the scratch-letters game; the buttons that the victory panel
// locks are added to `lockedButtons`.
engine::GameObject& buildFindWordPanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                       std::vector<engine::Ref<engine::Button>>& lockedButtons);
engine::GameObject& buildScratchGamePanel(engine::GameObject& overlay, MenuHandler& menu,
                                          const PathGame& game,
                                          std::vector<engine::Ref<engine::Button>>& lockedButtons);

}  // namespace scene::menu
