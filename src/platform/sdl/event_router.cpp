/*
 * Sorts SDL events into input for the world and tells the frame loop what to do next: nothing,
 * draw the whole window again, or close. Pointer events pass through canvasPoint, which turns
 * window coordinates into renderer pixels and those into canvas points. fingerDown_ and finger_
 * carry the leading finger from one event to the next; nothing else is remembered between events.
 */
#include "platform/sdl/event_router.h"

#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/draw/scene_renderer.h"
#include "platform/sdl/front_request.h"

namespace sdl {

namespace {

// Letters and punctuation by their place on the keyboard, so that any layout types the same key.
engine::Key keyAt(SDL_Scancode code) {
  using engine::Key;
  // Key must list A to Z in a row, as SDL's scancodes do: SDL_SCANCODE_C is 2 past A and becomes
  // Key::A + 2.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  static constexpr std::pair<SDL_Scancode, Key> kOthers[] = {
      {SDL_SCANCODE_GRAVE, Key::Grave},
      {SDL_SCANCODE_MINUS, Key::Minus},
      {SDL_SCANCODE_EQUALS, Key::Equals},
      {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
      {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
      {SDL_SCANCODE_BACKSLASH, Key::Backslash},
      {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
      {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
      {SDL_SCANCODE_COMMA, Key::Comma},
      {SDL_SCANCODE_PERIOD, Key::Period},
      {SDL_SCANCODE_SLASH, Key::Slash},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter},
  };
  for (auto [scancode, key] : kOthers)
    if (scancode == code) return key;
  return Key::Unknown;
}

}  // namespace

EventRouter::Outcome EventRouter::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // A world that refuses to close keeps the loop running, and the next frame is drawn whole.
      return world_.mayClose() ? Outcome::Quit : Outcome::Redraw;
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
      // The type of a front request is registered at run time, so it cannot be a case label.
      if (event.type != frontRequestEvent()) return Outcome::None;
      engine::logDebug("another copy of the game was started: this window comes to the front");
      SDL_RestoreWindow(window_);
      SDL_RaiseWindow(window_);
      return Outcome::Redraw;
  }
}

engine::Vec2 EventRouter::canvasPoint(float x, float y) const {
  int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  // On a high-density screen the window's coordinates are fewer than its pixels.
  float sx = windowW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(windowW) : 1;
  float sy = windowH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(windowH) : 1;
  // A window 800 wide on 1600 pixels gives sx = 2, so x = 100 is pixel 200 before the viewport
  // takes it to the canvas. A window size of zero gives a scale of 1 instead of a division by
  // zero.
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
  // Touches copied as mouse buttons are dropped here too, or one tap would press the pointer
  // twice.
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  engine::Vec2 p = canvasPoint(static_cast<float>(b.x), static_cast<float>(b.y));
  if (event.type == SDL_MOUSEBUTTONDOWN)
    input.pointerDown(p);
  else
    input.pointerUp(p);
}

// While finger 1 leads, finger 2 going down, moving or lifting returns early. Once finger 1 lifts,
// a finger 2 still on the screen stays ignored until it is put down anew.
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
  // SDL gives a finger's place as a fraction of the window, but canvasPoint takes window
  // coordinates: 0.5 in a window 800 wide becomes 400.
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
  // A key held down counts once, so a held F11 does not switch the window back and forth.
  if (event.repeat) return Outcome::None;
  SDL_Keycode k = event.keysym.sym;
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
    world_.pressBackKey();
  } else if (k == SDLK_F11) {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so either kind of full
    // screen counts and F11 leaves it.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return Outcome::Redraw;
  } else if (engine::Key at = keyAt(event.keysym.scancode);
             at != engine::Key::Unknown && !(event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
    world_.input().keyDown(at);  // shortcuts of the desktop type nothing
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
      return world_.mayClose() ? Outcome::Quit : Outcome::Redraw;
    // After these the window may have lost its picture or changed its size, so even an unchanged
    // scene has to be drawn again.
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
