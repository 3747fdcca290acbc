#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace platform_test {

// A frame of the world saved with draw::saveScreenshot and read back, to look at its pixels.
class Screenshot {
 public:
  // Fails the test (and gives an empty picture) when the frame cannot be saved or read.
  Screenshot(engine::World& world, const std::string& file, int width, int height);
  SDL_Color at(int x, int y) const;
  // The pixel under a canvas point.
  SDL_Color atCanvas(engine::Vec2 p) const;
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
};

::testing::AssertionResult colorNear(SDL_Color actual, SDL_Color expected, int tolerance = 3);

// An object under `parent` (the root when null) centred at `position` with `size`.
engine::GameObject& place(engine::World& world, engine::GameObject* parent, const std::string& name,
                          engine::Vec2 position, engine::Vec2 size);

}  // namespace platform_test
