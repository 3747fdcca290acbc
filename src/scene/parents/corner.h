#pragma once

namespace engine {
class GameObject;
class Registry;
class World;
}

namespace scene {

// "ParentsCorner", the parents' page over the whole screen (hidden until opened), under `overlay`.
engine::GameObject& buildParentsCorner(engine::GameObject& overlay);
void registerParentsCornerOperations(engine::Registry& registry);
// The page alone, open, without its settings and buttons.
void buildParentsPageScene(engine::World& world);

}  // namespace scene
