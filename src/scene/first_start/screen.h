#pragma once

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace scene {

// Built last, so that its buttons can be bound to "GameManager".
void buildFirstStartScreen(engine::GameObject& firstStartLayer);
void registerFirstStartOperations(engine::Registry& registry);

}  // namespace scene
