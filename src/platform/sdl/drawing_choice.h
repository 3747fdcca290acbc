#pragma once
#include <string>

namespace sdl {

// What draws the window: SDL's software renderer, or OpenGL.
enum class Drawing { Software, OpenGl };

// `asked` is "software", "opengl" or "auto". Auto takes OpenGL only where a graphics card can draw it: an
// OpenGL that runs in software (Mesa's llvmpipe) costs several times the memory and CPU of SDL's software
// renderer for each frame and starts a thread per core. SDL_RENDER_DRIVER, when set, decides as well.
// `why` says what decided.
Drawing chooseDrawing(const std::string& asked, std::string& why);

}  // namespace sdl
