#pragma once

namespace engine {
class World;
}

namespace scene {

// A scene of its own with the parents' page of the playing child, for a picture of it without a window.
inline constexpr int kParentsPageScene = 99;

// Registers every scene by build index and every operation that scenes and the driver call by name.
void registerAll(engine::World& world);

}  // namespace scene
