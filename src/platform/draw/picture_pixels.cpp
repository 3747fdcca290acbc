/*
 * Turns a sprite, whether backed by a file or by a glyph, into an RGBA surface of an exact size,
 * and gives the engine a callback that takes the same path and keeps only the alpha bytes, a
 * failure reaching it as an empty vector.
 */
#include "platform/draw/picture_pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/draw/glyph_picture.h"
#include "platform/draw/picture_file.h"

namespace draw {

namespace {

Surface readFile(const engine::Sprite& sprite) {
  Surface read(readPictureFile(sprite.file, checkPictureFile(sprite.file)));
  if (!read) {
    static std::set<std::string> reported;
    if (reported.insert(sprite.file).second)
      engine::logError("cannot read the picture " + sprite.file + ": " + IMG_GetError());
    return nullptr;
  }
  return Surface(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

Surface loadPicture(const engine::Sprite& sprite, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // A glyph is drawn at the size asked for, sharper and sooner than made smaller from a large one.
  Surface source = sprite.glyph.empty() ? readFile(sprite) : renderGlyph(sprite, std::max(width, height));
  // A glyph is asked for by its longer side, 40 for a 40 x 20 request, so it may still need the
  // stretch below.
  if (!source || (source->w == width && source->h == height)) return source;
  Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0) return nullptr;
  return scaled;
}

void usePictureReader(engine::Resources& resources) {
  resources.setPictureReader([](const engine::Sprite& sprite, int width, int height) {
    std::vector<uint8_t> alpha;
    Surface picture = loadPicture(sprite, width, height);
    if (!picture) return alpha;
    alpha.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
      // Rows are stepped by pitch, as a surface may pad them beyond width * 4 bytes. RGBA32 names
      // the byte order, so alpha is byte 3.
      const auto* row = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
      for (int x = 0; x < width; ++x) alpha.push_back(row[x * 4 + 3]);
    }
    return alpha;
  });
}

}  // namespace draw
