#include "platform/sdl/quiet_video_start.h"

#include <cstdlib>
#include <filesystem>

namespace sdl {

namespace {
// libdbus finds a session bus by its address, or by the per-user socket a systemd session makes.
bool sessionBusKnown() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}
}  // namespace

QuietVideoStart::QuietVideoStart() {
  set("XCOMPOSEFILE", "/dev/null");
  if (!sessionBusKnown()) set("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

QuietVideoStart::~QuietVideoStart() {
  for (auto& [name, value] : saved_) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

void QuietVideoStart::set(const char* name, const char* value) {
  const char* before = std::getenv(name);
  saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
  setenv(name, value, 1);
}

}  // namespace sdl
