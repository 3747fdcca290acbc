#pragma once
#include <vector>

#include "engine/ref.h"
#include "engine/ui/button.h"
#include "scene/menu/parts.h"

namespace engine {
class GameObject;
}
class MenuHandler;
class SlideShowManager;

namespace scene::menu {

// The panel of the letter-writing game; its buttons are added to `lockedButtons`.
engine::GameObject& buildTraceGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                        std::vector<engine::Ref<engine::Button>>& lockedButtons);

// The slide show's «Напиши» button, which opens the game at the slide's letter over the slide show.
void connectSlideShowToTracing(engine::GameObject& overlay, SlideShowManager& show);

}  // namespace scene::menu
