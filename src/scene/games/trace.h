#pragma once
#include <vector>

#include "scene/games/path_game_scenes.h"

class SlideShowManager;

namespace scene::menu {

// The panel of the letter-writing game, and the operations of its board.
engine::GameObject& buildTraceGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                        std::vector<engine::Ref<engine::Button>>& lockedButtons);
void registerTraceGameOperations(engine::Registry& registry);

// The slide show's «Напиши» button, which opens the game at the slide's letter over the slide show.
void connectSlideShowToTracing(engine::GameObject& overlay, SlideShowManager& show);

}  // namespace scene::menu
