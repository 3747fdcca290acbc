/*
 * Hands the world its scene builders by build index, then lets each group of screens add its
 * operations to the world's registry; the builders are passed as functions, not called here.
 */
#include "scene/scenes.h"

#include "engine/world.h"
#include "scene/alphabet/screen.h"
#include "scene/games/kid_scenes.h"
#include "scene/menu/screen.h"
#include "scene/parents/corner.h"
#include "scene/parents/family.h"
#include "scene/scene0.h"

namespace scene {

void registerAll(engine::World& world) {
  world.RegisterScene(0, buildScene0);
  world.RegisterScene(kParentsPageScene, buildParentsPageScene);
  registerAlphabetOperations(world.registry());
  registerMenuOperations(world.registry());
  registerFamilyOperations(world.registry());
  registerKidScenes(world);
}

}  // namespace scene
