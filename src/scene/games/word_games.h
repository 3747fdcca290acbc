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
void buildFindWordPanel(engine::GameObject& overlay, MenuHandler& menu, const GameInfo& game,
                        std::vector<engine::Ref<engine::Button>>& lockedButtons);
void buildScratchGamePanel(engine::GameObject& overlay, MenuHandler& menu, const GameInfo& game,
                           std::vector<engine::Ref<engine::Button>>& lockedButtons);

}  // namespace scene::menu
