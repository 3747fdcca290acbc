#pragma once
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace sdl {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool verbose = false;
  std::string renderer = "auto";  // "software", "opengl" or "auto" (see drawing_choice.h)
  std::function<void()> afterFirstFrame;  // work the player need not wait for before seeing the game
};

// Opens the game window with sound and runs the world until the window closes (the orderly quit).
// Returns the process exit code.
int runWindow(engine::World& world, const WindowOptions& options);

}  // namespace sdl
