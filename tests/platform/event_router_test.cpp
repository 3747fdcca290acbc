/*
 * Hands hand-made SDL events to the router and checks what an engine world makes of them: button
 * clicks, typed keys, the back key and focus changes, along with the outcome returned to the
 * caller. The fixture opens a hidden window with a software renderer and turns canvas points into
 * the coordinates SDL would report. Clicks and typed keys are compared after a world step, so a
 * test sends its events, steps once and then looks at the logs. The back key and focus changes are
 * read straight after handling.
 */
#include "platform/sdl/event_router.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/keys.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/draw/scene_renderer.h"
#include "platform/support/screenshot.h"

namespace sdl {
namespace {

using engine::Vec2;
using platform_test::place;

class FocusLog : public engine::Component {
 public:
  std::vector<bool> changes;
  void OnApplicationFocus(bool focused) override { changes.push_back(focused); }
};

// A 1280 x 720 window (on SDL's offscreen driver) showing two buttons, "Left" and "Right".
class EventRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before SDL_Init, which picks the driver. The last argument, 0, leaves a driver
    // already chosen in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no GL driver behind the software window
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer) << SDL_GetError();
    router = std::make_unique<EventRouter>(window, renderer, world);
    addButton("Left", {-400, 0});
    addButton("Right", {400, 0});
    focus = &world.root().AddChild("Focus").AddComponent<FocusLog>();
  }
  void TearDown() override {
    // The router was given the window and the renderer, so it goes first. GoogleTest calls
    // TearDown even after a failed assertion in SetUp, hence the null checks.
    router.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  void addButton(const std::string& name, Vec2 at) {
    auto& object = place(world, nullptr, name, at, {200, 200});
    object.AddComponent<engine::Image>();
    // The name is captured by value because the listener outlives this call and its reference
    // parameter.
    object.AddComponent<engine::Button>().onClick.AddListener([this, name] { clicks.push_back(name); });
  }
  // The window point over a canvas point: the canvas fills 1280 x 720 at 2/3 scale.
  static Vec2 windowPoint(Vec2 canvas) { return {(canvas.x + 960) * 2 / 3, (canvas.y + 540) * 2 / 3}; }

  // which names the mouse that sent the event; passing SDL_TOUCH_MOUSEID imitates the mouse events
  // SDL makes up from touches.
  void mouse(Uint32 type, Vec2 canvas, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    Vec2 p = windowPoint(canvas);
    // SDL reports the mouse in whole pixels: the canvas point (-400, 0) becomes (373.3, 360) and
    // is sent as (373, 360), well inside the 200-unit button.
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    router->handle(e);
  }
  void finger(Uint32 type, Vec2 canvas, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    Vec2 p = windowPoint(canvas);
    // Finger positions are fractions of the window, not pixels: the canvas point (400, 0) lies at
    // about (906.7, 360) and is sent as (0.708, 0.5).
    e.tfinger.x = p.x / 1280;
    e.tfinger.y = p.y / 720;
    router->handle(e);
  }
  EventRouter::Outcome key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return router->handle(e);
  }

  engine::World world{{"no-content", 1}};
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<EventRouter> router;
  std::vector<std::string> clicks;
  // Owned by the world; this is a plain pointer for reading the log.
  FocusLog* focus = nullptr;
};

TEST_F(EventRouterTest, MouseClickReachesTheButtonUnderIt) {
  mouse(SDL_MOUSEBUTTONDOWN, {-400, 0});
  mouse(SDL_MOUSEBUTTONUP, {-400, 0});
  world.step(1 / 60.0f);
  EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
}

TEST_F(EventRouterTest, TouchCountsOnceThoughSdlAlsoReportsItAsMouse) {
  finger(SDL_FINGERDOWN, {400, 0}, 7);
  // SDL's mouse copy of the touch arrives between the finger's own events. If it counted too, the
  // list could hold "Right" twice.
  mouse(SDL_MOUSEBUTTONDOWN, {400, 0}, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERUP, {400, 0}, 7);
  mouse(SDL_MOUSEBUTTONUP, {400, 0}, SDL_TOUCH_MOUSEID);
  world.step(1 / 60.0f);
  EXPECT_EQ(clicks, std::vector<std::string>{"Right"});
}

TEST_F(EventRouterTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
  finger(SDL_FINGERDOWN, {-400, 0}, 1);
  // The second finger makes a whole tap on "Right" while the first still rests on "Left", yet just
  // the first finger's press and release may click.
  finger(SDL_FINGERDOWN, {400, 0}, 2);
  finger(SDL_FINGERUP, {400, 0}, 2);
  finger(SDL_FINGERUP, {-400, 0}, 1);
  world.step(1 / 60.0f);
  EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
}

TEST_F(EventRouterTest, EscapeAndAndroidBackAreTheBackKey) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    key(k);
    EXPECT_TRUE(world.backKeyDown()) << SDL_GetKeyName(k);
    // The back key lasts for one frame: the step that lets components see it also clears it.
    world.step(1 / 60.0f);
    EXPECT_FALSE(world.backKeyDown());
  }
  key(SDLK_SPACE);
  EXPECT_FALSE(world.backKeyDown());
}

// A keyboard logger for the keys that reach the world.
class KeyLog : public engine::Component, public engine::IKeyDownHandler {
 public:
  std::vector<engine::Key> keys;
  void OnKeyDown(engine::Key key) override { keys.push_back(key); }
};

TEST_F(EventRouterTest, KeysReachTheWorldByTheirPlaceWhateverTheLayoutAndShortcutsTypeNothing) {
  auto& log = world.root().AddChild("Keys").AddComponent<KeyLog>();
  // Sets the physical key and its symbol separately, which key() does not: that helper leaves the
  // scancode at zero.
  auto press = [&](SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    router->handle(e);
  };
  // The key right of Tab under a Russian layout reports the Cyrillic letter as its symbol.
  press(SDL_SCANCODE_Q, 0x439);  // й
  press(SDL_SCANCODE_Q, SDLK_q);
  press(SDL_SCANCODE_COMMA, 0x431);  // б
  press(SDL_SCANCODE_GRAVE, 0x451);  // ё
  press(SDL_SCANCODE_SPACE, SDLK_SPACE);
  press(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
  // A letter with Ctrl, Tab with Alt and a function key must leave no trace: of the nine presses,
  // the first six appear in the expected list.
  press(SDL_SCANCODE_W, SDLK_w, KMOD_LCTRL);
  press(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LALT);
  press(SDL_SCANCODE_F1, SDLK_F1);
  world.step(1 / 60.0f);
  using engine::Key;
  EXPECT_EQ(log.keys, (std::vector<Key>{Key::Q, Key::Q, Key::Comma, Key::Grave, Key::Space, Key::Backspace}));
  EXPECT_FALSE(world.backKeyDown());
}

TEST_F(EventRouterTest, F11TogglesFullScreen) {
  EXPECT_EQ(key(SDLK_F11), EventRouter::Outcome::Redraw);
  // The desktop mode's flag contains the plain full-screen bit, so testing that bit after the
  // second press rules out both modes.
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  key(SDLK_F11);
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

TEST_F(EventRouterTest, FocusChangesReachTheComponents) {
  for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    router->handle(e);
  }
  EXPECT_EQ(focus->changes, (std::vector<bool>{false, true}));
}

TEST_F(EventRouterTest, ClosingAndExposingTheWindowAreReported) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(router->handle(quit), EventRouter::Outcome::Quit);
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_EQ(router->handle(exposed), EventRouter::Outcome::Redraw);
}

}  // namespace
}  // namespace sdl
