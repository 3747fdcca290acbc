/*
 * Renders a world to an image file, reads the file back and lets a test look at single pixels. The
 * constructor fills surface_; at() is the one place that reads its pixels, and atCanvas() converts
 * its point to picture coordinates and then calls at(). A failed save or load is recorded as a
 * test failure without an exception, so the test goes on with an empty picture.
 */
#include "platform/support/screenshot.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/world.h"
#include "platform/draw/scene_renderer.h"

namespace platform_test {

Screenshot::Screenshot(engine::World& world, const std::string& file, int width, int height) {
  std::string error;
  if (!draw::saveScreenshot(world, file, width, height, error)) {
    ADD_FAILURE() << error;
    return;
  }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    ADD_FAILURE() << "cannot read " << file << ": " << IMG_GetError();
    return;
  }
  // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which at() relies on.
  // The conversion makes a new surface, so the loaded one still has to be freed.
  surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(loaded);
}

SDL_Color Screenshot::at(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
    ADD_FAILURE() << "no pixel at " << x << "," << y;
    return {};
  }
  // pitch is the length of a row in bytes and may be larger than w * 4, so rows are stepped by it.
  auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

SDL_Color Screenshot::atCanvas(engine::Vec2 p) const {
  draw::Viewport view = draw::Viewport::fit(width(), height());
  // Canvas points are measured from the centre: {0, 0} becomes half the canvas size before scaling
  // and shifting into the picture.
  float px = view.offsetX + (p.x + draw::kCanvasWidth / 2.0f) * view.scale;
  float py = view.offsetY + (p.y + draw::kCanvasHeight / 2.0f) * view.scale;
  return at(static_cast<int>(px), static_cast<int>(py));
}

::testing::AssertionResult colorNear(SDL_Color actual, SDL_Color expected, int tolerance) {
  // The subtraction is done in int, so 3 - 5 is -2 and does not wrap round. Alpha is not compared.
  auto near = [&](Uint8 a, Uint8 b) { return std::abs(a - b) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "colour (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "), expected ("
         << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
}

engine::GameObject& place(engine::World& world, engine::GameObject* parent, const std::string& name,
                          engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& o = world.CreateObject(name, parent);
  o.rect.localPosition = {position.x, position.y, 0};
  o.rect.size = size;
  return o;
}

}  // namespace platform_test
