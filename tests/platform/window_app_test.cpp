#include "platform/sdl/window_app.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/sdl/desktop_services.h"
#include "platform/support/screenshot.h"

namespace sdl {
namespace {

// Asks the platform to quit after a few frames, noting what it saw. A still screen sleeps, so the frames
// are waited for by a routine, which keeps the world awake.
class QuitAfterFrames : public engine::Component {
 public:
  static inline int frames = 0;
  static inline bool onDesktop = false;
  static inline bool screenKeptOn = false;
  void Start() override { StartRoutine(countFrames()); }

 private:
  engine::Routine countFrames() {
    while (++frames < 3) co_await engine::WaitFrames{1};
    onDesktop = dynamic_cast<DesktopServices*>(&world().services()) != nullptr;
    screenKeptOn = !SDL_IsScreenSaverEnabled();
    world().services().quitApp();
  }
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class WindowAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QuitAfterFrames::frames = 0;
    QuitAfterFrames::onDesktop = false;
    QuitAfterFrames::screenKeptOn = false;
    world.RegisterScene(0, [](engine::World& w) {
      w.services().keepScreenOn(true);  // asked while the scene is built, before the display is open
      auto& canvas = platform_test::place(w, nullptr, "Canvas", {0, 0}, {1920, 1080});
      canvas.AddComponent<engine::Image>();
      canvas.AddComponent<QuitAfterFrames>();
    });
  }
  ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
  ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
  ScopedEnv sound{"ALSOFT_DRIVERS", "null"};
  engine::World world{{"no-content", 1}};
};

TEST_F(WindowAppTest, RunsTheSceneUntilTheGameQuits) {
  ScopedEnv firstFrame("BUKVA_BENCH_FIRST_FRAME", "1");
  int afterFirstFrame = 0;
  WindowOptions options;
  options.afterFirstFrame = [&] { ++afterFirstFrame; };
  testing::internal::CaptureStderr();
  int code = runWindow(world, options);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(QuitAfterFrames::frames, 3);
  EXPECT_TRUE(QuitAfterFrames::onDesktop);
  EXPECT_TRUE(QuitAfterFrames::screenKeptOn) << "the wish made while the scene was built is kept";
  EXPECT_EQ(afterFirstFrame, 1);
  EXPECT_NE(said.find("first-frame-ms "), std::string::npos) << said;
  // What runs at the orderly quit, after the window has gone, no longer reaches it.
  EXPECT_EQ(dynamic_cast<DesktopServices*>(&world.services()), nullptr);
}

// With no display the window says what to use instead, whether SDL fails (a named driver) or would fall
// back to an invisible offscreen window (no driver named).
TEST_F(WindowAppTest, WithoutADisplayItSaysWhatToUseInstead) {
  for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(driver ? driver : "no driver named");
    ScopedEnv video("SDL_VIDEODRIVER", driver);
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    int code = runWindow(world, {});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("--screenshot"), std::string::npos) << said;
    EXPECT_EQ(QuitAfterFrames::frames, 0);
  }
}

}  // namespace
}  // namespace sdl
