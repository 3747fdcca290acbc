#pragma once

namespace engine {
class World;
}  // namespace engine

namespace scene {

// The kid-game scenes, entered from a launcher with its loadScene flag (build indices other than 0).
void registerKidScenes(engine::World& world);

}  // namespace scene
