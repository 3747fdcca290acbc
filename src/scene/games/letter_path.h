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

// The panel of the letter path game; its exit and home buttons are added to `lockedButtons`.
engine::GameObject& buildPathGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                       std::vector<engine::Ref<engine::Button>>& lockedButtons);

}  // namespace scene::menu
