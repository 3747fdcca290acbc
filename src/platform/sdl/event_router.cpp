#include "platform/sdl/event_router.h"

#include "engine/input.h"
#include "engine/world.h"
#include "platform/draw/scene_renderer.h"

namespace sdl {

EventRouter::Outcome EventRouter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Outcome::Quit;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      mouse(event);
      return Outcome::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      finger(event.tfinger, event.type);
      return Outcome::None;
    case SDL_KEYDOWN:
      return key(event.key);
    case SDL_WINDOWEVENT:
      return window(event.window);
    default:
      return Outcome::None;
  }
}

engine::Vec2 EventRouter::canvasPoint(float x, float y) const {
  int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  // On a high-density screen the window's coordinates are fewer than its pixels.
  float sx = windowW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(windowW) : 1;
  float sy = windowH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(windowH) : 1;
  return draw::Viewport::fit(pixelsW, pixelsH).toCanvas(x * sx, y * sy);
}

void EventRouter::mouse(const SDL_Event& event) {
  engine::Input& input = world_.input();
  if (event.type == SDL_MOUSEMOTION) {
    // SDL also reports touches as mouse events; the finger events already carry them.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    input.pointerMove(canvasPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  engine::Vec2 p = canvasPoint(static_cast<float>(b.x), static_cast<float>(b.y));
  if (event.type == SDL_MOUSEBUTTONDOWN)
    input.pointerDown(p);
  else
    input.pointerUp(p);
}

void EventRouter::finger(const SDL_TouchFingerEvent& event, Uint32 type) {
  // One pointer: the first finger down leads until it lifts.
  if (type == SDL_FINGERDOWN && !fingerDown_) {
    fingerDown_ = true;
    finger_ = event.fingerId;
  } else if (!fingerDown_ || event.fingerId != finger_ || type == SDL_FINGERDOWN) {
    return;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  engine::Vec2 p = canvasPoint(event.x * static_cast<float>(w), event.y * static_cast<float>(h));
  engine::Input& input = world_.input();
  if (type == SDL_FINGERDOWN) {
    input.pointerDown(p);
  } else if (type == SDL_FINGERMOTION) {
    input.pointerMove(p);
  } else {
    input.pointerUp(p);
    fingerDown_ = false;
  }
}

EventRouter::Outcome EventRouter::key(const SDL_KeyboardEvent& event) {
  if (event.repeat) return Outcome::None;
  SDL_Keycode k = event.keysym.sym;
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
    world_.pressBackKey();
  } else if (k == SDLK_F11) {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return Outcome::Redraw;
  }
  return Outcome::None;
}

EventRouter::Outcome EventRouter::window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      world_.focusChanged(false);
      return Outcome::None;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      world_.focusChanged(true);
      return Outcome::None;
    case SDL_WINDOWEVENT_CLOSE:
      return Outcome::Quit;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Outcome::Redraw;
    default:
      return Outcome::None;
  }
}

}  // namespace sdl
