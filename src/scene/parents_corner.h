#pragma once

namespace engine {
class GameObject;
class Registry;
}

namespace scene {

// "ParentsCorner", the parents' page over the whole screen (hidden until opened), under `overlay`.
engine::GameObject& buildParentsCorner(engine::GameObject& overlay);
void registerParentsCornerOperations(engine::Registry& registry);

}  // namespace scene
