/*
 * Creates, scales, recolours and saves SDL pictures. The pixel edits work on four bytes in the
 * order R, G, B, A, so they need RGBA32 surfaces, which new_canvas and centred return. Both save
 * functions write to a temporary path and commit it only after the encoder has succeeded. Failed
 * allocation, conversion, scaling and encoding end in a ContentError carrying SDL's message.
 */
#include "picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content_error.h"
#include "files.h"

namespace content {

namespace {

std::string sdl_error() { return SDL_GetError(); }

template <typename PixelEdit>
void for_each_pixel(SDL_Surface& picture, PixelEdit edit) {
  // Rows are found through pitch because SDL may pad a row beyond 4 * w bytes.
  for (int y = 0; y < picture.h; ++y) {
    auto* row = static_cast<std::uint8_t*>(picture.pixels) + y * picture.pitch;
    for (int x = 0; x < picture.w; ++x) edit(row + 4 * x);
  }
}

Surface as_rgba(Surface picture) {
  if (picture->format->format == SDL_PIXELFORMAT_RGBA32) return picture;
  Surface converted(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) throw ContentError("cannot convert a picture to RGBA (" + sdl_error() + ")");
  return converted;
}

}  // namespace

Surface new_canvas(int width, int height) {
  Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!canvas)
    throw ContentError("cannot allocate a " + std::to_string(width) + "x" + std::to_string(height) +
                       " picture (" + sdl_error() + ")");
  SDL_FillRect(canvas.get(), nullptr, 0);
  return canvas;
}

Surface centred(Surface picture, int inner, int size) {
  picture = as_rgba(std::move(picture));
  // The longer side becomes inner: 200x100 with inner 50 gives scale 0.25 and 50x25. The lower
  // bound of 1 below keeps a very thin picture, such as 1000x1, from rounding to a height of 0.
  const double scale = static_cast<double>(inner) / std::max(picture->w, picture->h);
  const int width = std::max(1, static_cast<int>(std::lround(picture->w * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture->h * scale)));
  Surface scaled = new_canvas(width, height);
  // At equal size a plain copy avoids resampling. The linear stretch in the other branch needs
  // both surfaces in the same 32-bit format, hence as_rgba above.
  if (width == picture->w && height == picture->h) {
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture.get(), nullptr, scaled.get(), nullptr);
  } else if (SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) != 0) {
    throw ContentError("cannot scale a picture (" + sdl_error() + ")");
  }
  Surface square = new_canvas(size, size);
  // A 200x100 picture in a 256 square starts at (28, 78); an odd remainder leaves the extra pixel
  // on the right or bottom.
  SDL_Rect place{(size - width) / 2, (size - height) / 2, width, height};
  // Blending onto the empty canvas would multiply the colours by their alpha and darken soft
  // edges, so the pixels are copied as they are.
  SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(scaled.get(), nullptr, square.get(), &place);
  return square;
}

// plan_pictures.cpp puts these names into its job keys, so renaming one changes the key of each
// picture in that style.
const char* style_name(PictureStyle style) {
  switch (style) {
    case PictureStyle::plain:
      return "plain";
    case PictureStyle::faded:
      return "faded";
    case PictureStyle::place:
      return "place";
    case PictureStyle::shadow:
      return "shadow";
  }
  return "?";
}

void apply_style(SDL_Surface& picture, PictureStyle style) {
  // Colour is flattened, but the existing alpha is scaled rather than replaced, so the outline and
  // soft edges remain: alpha 255 at opacity 0.3 becomes 76.
  auto silhouette = [&](std::uint8_t grey, double opacity) {
    for_each_pixel(picture, [=](std::uint8_t* p) {
      p[0] = p[1] = p[2] = grey;
      p[3] = static_cast<std::uint8_t>(p[3] * opacity);
    });
  };
  switch (style) {
    case PictureStyle::plain:
      return;
    case PictureStyle::faded:
      for_each_pixel(picture, [](std::uint8_t* p) {
        // The weights add up to 1, so luma stays within 0 to 255 and the grey within 150 (black)
        // to 239 (white).
        const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(150 + 0.35 * luma);
        p[3] = static_cast<std::uint8_t>(p[3] * 0.7);
      });
      return;
    case PictureStyle::place:
      return silhouette(205, 0.6);
    case PictureStyle::shadow:
      return silhouette(30, 0.3);
  }
}

void save_png(SDL_Surface& picture, const std::filesystem::path& path) {
  const std::filesystem::path temporary = prepare_temporary(path);
  if (IMG_SavePNG(&picture, temporary.c_str()) != 0)
    throw ContentError(temporary.string() + ": cannot save PNG (" + sdl_error() + ")");
  commit_temporary(temporary, path);
}

void save_jpg(SDL_Surface& picture, const std::filesystem::path& path) {
  constexpr int kQuality = 92;  // smooth gradients keep no visible blocks
  const std::filesystem::path temporary = prepare_temporary(path);
  if (IMG_SaveJPG(&picture, temporary.c_str(), kQuality) != 0)
    throw ContentError(temporary.string() + ": cannot save JPEG (" + sdl_error() + ")");
  commit_temporary(temporary, path);
}

}  // namespace content
