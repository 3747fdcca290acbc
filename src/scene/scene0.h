#pragma once

namespace engine {
class GameObject;
class Registry;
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

void buildAlphabetScreen(engine::GameObject& alphabetLayer);
// Built after the alphabet, so that its buttons can be bound to "GameManager".
void buildMenuScreen(engine::GameObject& menuLayer, engine::GameObject& overlayLayer);
// Built last, so that its buttons can be bound to "GameManager".
void buildFirstStartScreen(engine::GameObject& firstStartLayer);
// The main menu's background changes each time a panel over it is closed (the menu must exist).
void buildMenuBackgroundChooser(engine::GameObject& menuLayer);

void registerAlphabetOperations(engine::Registry& registry);
void registerMenuOperations(engine::Registry& registry);
void registerFirstStartOperations(engine::Registry& registry);
// The kid-game scenes, entered from a launcher with its loadScene flag (build indices other than 0).
void registerKidScenes(engine::World& world);

}  // namespace scene
