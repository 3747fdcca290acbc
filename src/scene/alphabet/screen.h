/*
 * Declares the alphabet screen's builder and operation registration; reference parameters need
 * only forward declarations.
 */
#pragma once

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace scene {

void buildAlphabetScreen(engine::GameObject& alphabetLayer);
void registerAlphabetOperations(engine::Registry& registry);

}  // namespace scene
