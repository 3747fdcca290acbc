#pragma once

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace scene {

// Built after the alphabet, so that its buttons can be bound to "GameManager".
void buildMenuScreen(engine::GameObject& menuLayer, engine::GameObject& overlayLayer);
// The main menu's background changes each time a panel over it is closed (the menu must exist).
void buildMenuBackgroundChooser(engine::GameObject& menuLayer);
void registerMenuOperations(engine::Registry& registry);

}  // namespace scene
