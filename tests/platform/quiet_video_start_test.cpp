/*
 * Checks that a QuietVideoStart object changes two environment variables only while it lives. Each
 * case sets up a desktop session's variables, creates the object in an inner scope, looks at the
 * variables there, and looks again after the scope has ended. The environment belongs to the whole
 * process, so the fixture saves and restores it around the test.
 */
#include "platform/sdl/quiet_video_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Keeps an unset variable (nullopt) apart from an empty one, and copies the text because a later
// setenv may invalidate the pointer from getenv.
std::optional<std::string> env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void put(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

// The test's own settings of the three variables, put back at its end.
class QuietVideoStartTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (auto& [name, value] : kept_) put(name, value);
  }
  // Filled when the fixture is constructed, before the test body changes anything.
  const std::pair<const char*, std::optional<std::string>> kept_[3] = {
      {"XCOMPOSEFILE", env("XCOMPOSEFILE")},
      {"DBUS_SESSION_BUS_ADDRESS", env("DBUS_SESSION_BUS_ADDRESS")},
      {"XDG_RUNTIME_DIR", env("XDG_RUNTIME_DIR")}};
};

TEST_F(QuietVideoStartTest, TheDesktopsSettingsComeBackAfterTheStart) {
  struct Case {
    const char* what;
    std::optional<std::string> compose, bus;
    bool runtimeBus;
    std::optional<std::string> busDuringStart;
  };
  const Case cases[] = {
      {"no session bus at all", std::nullopt, std::nullopt, false, "disabled:"},
      {"a bus address and a compose file of the user's", "/home/me/.XCompose", "unix:path=/run/bus", false,
       "unix:path=/run/bus"},
      {"a systemd session's bus socket", std::nullopt, std::nullopt, true, std::nullopt},
  };
  std::filesystem::path runtime = std::filesystem::path(testing::TempDir()) / "quiet-video-start";
  std::filesystem::create_directories(runtime);
  for (const Case& c : cases) {
    // The folder is shared by the cases and by later runs, so a bus file left from before must go
    // first. An ordinary empty file plays the socket.
    std::filesystem::remove(runtime / "bus");
    if (c.runtimeBus) std::ofstream(runtime / "bus") << "";
    put("XDG_RUNTIME_DIR", runtime.string());
    put("XCOMPOSEFILE", c.compose);
    put("DBUS_SESSION_BUS_ADDRESS", c.bus);
    {
      sdl::QuietVideoStart quiet;
      EXPECT_EQ(env("XCOMPOSEFILE"), "/dev/null") << c.what;
      EXPECT_EQ(env("DBUS_SESSION_BUS_ADDRESS"), c.busDuringStart) << c.what;
    }
    EXPECT_EQ(env("XCOMPOSEFILE"), c.compose) << c.what;
    EXPECT_EQ(env("DBUS_SESSION_BUS_ADDRESS"), c.bus) << c.what;
  }
}

}  // namespace
