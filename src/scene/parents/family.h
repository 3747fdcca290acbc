#pragma once

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace scene {

// «Кто играет?» and the parents' family panel in their own layer, and the playing child's picture in the
// main menu's corner (the menu must exist). Nothing of it shows in a run without a family.
void buildFamilyScreens(engine::GameObject& familyLayer, engine::GameObject& menuLayer);
void registerFamilyOperations(engine::Registry& registry);

}  // namespace scene
