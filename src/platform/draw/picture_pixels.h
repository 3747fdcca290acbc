#pragma once
#include <SDL.h>

#include <memory>

namespace engine {
class Resources;
struct Sprite;
}  // namespace engine

namespace draw {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The pixels of a picture (read from its file, or drawn from its glyph) in RGBA byte order, stretched to
// width x height. Null when it cannot be read (said once on stderr).
Surface loadPicture(const engine::Sprite& sprite, int width, int height);

// Lets the engine read the opacity of pictures (the scratch cards' coverage) through loadPicture.
void usePictureReader(engine::Resources& resources);

}  // namespace draw
