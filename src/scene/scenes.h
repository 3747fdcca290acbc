#pragma once

namespace engine {
class World;
}

namespace scene {

// Registers every scene by build index and every operation that scenes and the driver call by name.
void registerAll(engine::World& world);

}  // namespace scene
