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

// The panel of the find-the-letter game; its buttons are added to `lockedButtons`.
engine::GameObject& buildLetterGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                         std::vector<engine::Ref<engine::Button>>& lockedButtons);

}  // namespace scene::menu
