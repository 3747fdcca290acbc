#pragma once

namespace engine {
class World;
}  // namespace engine

namespace scene {

// The kid-game scenes, entered from a launcher with its loadScene flag: the balloon game for letter i is
// build index kKidSceneStart + i, each bought for kKidsGamesPrice stars.
namespace menu {
inline constexpr int kKidSceneStart = 1;
inline constexpr int kKidsGamesPrice = 6;
}  // namespace menu
void registerKidScenes(engine::World& world);

}  // namespace scene
