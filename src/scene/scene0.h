#pragma once

namespace engine {
class World;
}  // namespace engine

// Scene 0 holds everything the child meets. It is built in layers under the canvas, bottom to top:
//   "MenuLayer"      the main menu, the learning path's game panel and the catalogue (menu/screen.cpp)
//   "AlphabetLayer"  the talking alphabet with "GameManager" (alphabet/screen.cpp)
//   "OverlayLayer"   the mini-game panels and the victory panel (menu/screen.cpp)
//   "FamilyLayer"    «Кто играет?» and the parents' family panel (parents/family.cpp)
//   "FirstStartLayer" the splash and the onboarding for parents, above everything (first_start/screen.cpp)
namespace scene {

void buildScene0(engine::World& world);

}  // namespace scene
