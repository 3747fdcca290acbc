#include "platform/sdl/window_app.h"

#include "engine/world.h"

namespace sdl {

int runWindow(engine::World& world, const WindowOptions&) {
  world.LoadScene(0);
  return 0;
}

}  // namespace sdl
