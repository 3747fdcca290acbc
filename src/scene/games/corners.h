#pragma once
#include <vector>

#include "engine/ref.h"
#include "engine/ui/button.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class MenuHandler;

namespace scene::menu {

// The controls every game panel shares: its exit at the bottom left (calling `exitOperation` of `game`),
// home at the bottom right, and the Back key (calling `backOperation`). Both buttons join `lockedButtons`.
struct GameExit {
  const char* operation;
  const char* name = "ExitButton";
  const char* icon = "Icons/back";
};
void buildGameCorners(engine::GameObject& pn, MenuHandler& menu, engine::Component& game, GameExit exit,
                      const char* backOperation, std::vector<engine::Ref<engine::Button>>& lockedButtons);

}  // namespace scene::menu
