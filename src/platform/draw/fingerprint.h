#pragma once
#include <cstdint>

namespace engine {
class World;
}

namespace draw {

// A hash of everything the scene renderer reads from the active objects: equal values draw equal frames.
uint64_t sceneFingerprint(const engine::World& world);

}  // namespace draw
