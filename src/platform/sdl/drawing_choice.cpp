/*
 * Picks the renderer by going through the sources in order of weight and stopping at the first
 * that decides: the caller's request, SDL's hint, Mesa's software settings, the video driver, and
 * last the graphics card. Each exit also sets `why`.
 */
#include "platform/sdl/drawing_choice.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace sdl {

namespace {

bool envSays(const char* name, std::initializer_list<std::string_view> values) {
  const char* v = std::getenv(name);
  if (!v) return false;
  for (std::string_view value : values)
    if (value == v) return true;
  return false;
}

// A render node the process may use: a graphics card (or a virtual one) that draws OpenGL.
bool hasRenderNode() {
  std::error_code ec;
  // With an error_code a missing /dev/dri gives an empty walk instead of an exception, so the
  // answer is false. The node must be both readable and writable.
  for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 && access(entry.path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

}  // namespace

Drawing chooseDrawing(const std::string& asked, std::string& why) {
  if (asked == "software" || asked == "opengl") {
    why = "--renderer " + asked;
    return asked == "software" ? Drawing::Software : Drawing::OpenGl;
  }
  // Any driver name other than "software", in whatever case, counts as OpenGL here.
  if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    why = std::string("SDL_RENDER_DRIVER=") + driver;
    return SDL_strcasecmp(driver, "software") == 0 ? Drawing::Software : Drawing::OpenGl;
  }
  if (envSays("LIBGL_ALWAYS_SOFTWARE", {"1", "true", "yes"}) ||
      envSays("GALLIUM_DRIVER", {"llvmpipe", "softpipe", "swr"})) {
    why = "OpenGL is set to run in software";
    return Drawing::Software;
  }
  // SDL returns null before its video is started, and a string_view must not be built from null.
  // Auto can thus reach OpenGL only after the video driver is up.
  std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (video != "x11" && video != "wayland" && video != "kmsdrm") {
    why = "no OpenGL on the " + std::string(video) + " video driver";
    return Drawing::Software;
  }
  // Asked last, since it reads the file system and matters only when nothing earlier has decided.
  if (!hasRenderNode()) {
    why = "no graphics card to draw OpenGL (it would run in software)";
    return Drawing::Software;
  }
  why = "a graphics card draws OpenGL";
  return Drawing::OpenGl;
}

}  // namespace sdl
