#pragma once
#include <SDL.h>

#include "engine/math.h"

namespace engine {
class World;
}

namespace sdl {

// Turns window events into the world's input: the mouse and the first finger on the screen drive the
// pointer (in canvas points), Escape and the Android back key are the Back key, F11 toggles full screen,
// letter keys reach the world by their place on the keyboard, and focus changes reach the components.
class EventRouter {
 public:
  enum class Outcome { None, Redraw, Quit };

  EventRouter(SDL_Window* window, SDL_Renderer* renderer, engine::World& world)
      : window_(window), renderer_(renderer), world_(world) {}
  Outcome handle(const SDL_Event& event);

 private:
  // A point in window coordinates on the canvas.
  engine::Vec2 canvasPoint(float x, float y) const;
  void mouse(const SDL_Event& event);
  void finger(const SDL_TouchFingerEvent& event, Uint32 type);
  Outcome key(const SDL_KeyboardEvent& event);
  Outcome window(const SDL_WindowEvent& event);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  engine::World& world_;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace sdl
