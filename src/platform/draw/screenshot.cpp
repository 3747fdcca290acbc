#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/draw/scene_renderer.h"

namespace draw {

bool saveScreenshot(engine::World& world, const std::string& file, int width, int height,
                    std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "bad screenshot size " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) {
    error = std::string("cannot make a picture to draw on: ") + SDL_GetError();
    return false;
  }
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  if (!renderer) {
    error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return false;
  }
  {
    SceneRenderer scene(renderer.get(), world);
    scene.draw(width, height);
    SDL_RenderPresent(renderer.get());
  }
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    error = "cannot write " + file + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace draw
