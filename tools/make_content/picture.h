#pragma once
// Pictures as SDL surfaces in RGBA byte order, and the few edits the content needs.
#include <SDL.h>

#include <filesystem>
#include <memory>

namespace content {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Transparent RGBA canvas. Throws ContentError when SDL cannot allocate it.
Surface new_canvas(int width, int height);

// Scales the picture to fit `inner` pixels (keeping its shape) and copies it, without blending,
// into the centre of a transparent square of `size` pixels.
Surface centred(Surface picture, int inner, int size);

enum class PictureStyle {
  plain,
  faded,   // pale grey: an empty star beside a full one
  place,   // light silhouette: where a sticker goes on the board
  shadow,  // dark translucent silhouette drawn under a sticker
};

const char* style_name(PictureStyle style);
void apply_style(SDL_Surface& picture, PictureStyle style);

void save_png(SDL_Surface& picture, const std::filesystem::path& path);
// For opaque pictures: a fraction of a PNG's size and decoding time.
void save_jpg(SDL_Surface& picture, const std::filesystem::path& path);

}  // namespace content
