#include "platform/draw/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/draw/jpeg_reader.h"
#include "platform/draw/picture_file.h"
#include "platform/draw/scene_renderer.h"

namespace draw {

namespace {
bool hasTransparency(const SDL_Surface* s) {
  return SDL_ISPIXELFORMAT_ALPHA(s->format->format) || s->format->palette ||
         SDL_HasColorKey(const_cast<SDL_Surface*>(s));
}

// Smaller than it is by more than a few pixels' worth: a picture shown at about its size is left alone.
bool exceeds(const SDL_Surface* s, SDL_Point bound) {
  return bound.x > 0 && bound.y > 0 && (s->w > bound.x * 1.05 || s->h > bound.y * 1.05);
}

// The surface, or in its place one of its size inside `bound` when it is larger (a 32-bit one).
SDL_Surface* shrunk(SDL_Surface* s, SDL_Point bound) {
  if (!s || !exceeds(s, bound)) return s;
  double scale = std::min(static_cast<double>(bound.x) / s->w, static_cast<double>(bound.y) / s->h);
  int w = std::max(1, static_cast<int>(std::lround(s->w * scale)));
  int h = std::max(1, static_cast<int>(std::lround(s->h * scale)));
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
  if (!small || SDL_SoftStretchLinear(s, nullptr, small, nullptr) != 0) {
    SDL_FreeSurface(small);
    return s;
  }
  SDL_FreeSurface(s);
  return small;
}
}  // namespace

// A JPEG has no transparency; a PNG is read by SDL_image and converted.
DecodedPicture decodePicture(const std::string& file, SDL_Point bound) {
  PictureKind kind = checkPictureFile(file);
  if (kind == PictureKind::refused) return {};
  if (kind == PictureKind::jpeg) return {shrunk(readJpeg(file, bound), bound), true};
  SDL_Surface* read = readPictureFile(file, kind);
  if (!read) return {};
  bool opaque = !hasTransparency(read);
  // One with transparent parts is mostly a control that swells when pressed or beckons; it keeps room for
  // that, so that it is not read again.
  if (!opaque) bound = withSwellRoom(bound);
  // Made smaller before it is converted, when its format allows: less to convert, and less memory while
  // several pictures are read at once.
  if (read->format->BytesPerPixel == 4) read = shrunk(read, bound);
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  return {shrunk(converted, bound), opaque};
}

SDL_Point withSwellRoom(SDL_Point bound) {
  constexpr double kRoom = 1.25;
  return {static_cast<int>(std::ceil(bound.x * kRoom)), static_cast<int>(std::ceil(bound.y * kRoom))};
}

SDL_FPoint sizeToRead(const engine::WorldRect& rect, float pixelsPerUnit) {
  auto unscaled = [](float size, float scale) { return std::fabs(size) / std::min(std::fabs(scale), 1.0f); };
  if (rect.scale.x == 0 || rect.scale.y == 0) return {0, 0};
  return {unscaled(rect.size.x, rect.scale.x) * pixelsPerUnit,
          unscaled(rect.size.y, rect.scale.y) * pixelsPerUnit};
}

SDL_Point boundOf(SDL_FPoint drawn) {
  return {static_cast<int>(std::ceil(drawn.x)), static_cast<int>(std::ceil(drawn.y))};
}

// SDL_image sets up its decoders on first use; that happens here, on one thread.
PictureLoader::PictureLoader() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

PictureLoader::~PictureLoader() {
  for (auto& [file, picture] : pending_) SDL_FreeSurface(picture.get().surface);
}

void PictureLoader::prefetch(const std::string& file, SDL_Point bound) {
  if (file.empty() || !asked_.insert(file).second) return;
  pending_.emplace(file, std::async(std::launch::async, decodePicture, file, bound));
}

DecodedPicture PictureLoader::take(const std::string& file) {
  auto it = pending_.find(file);
  if (it == pending_.end()) return {};
  DecodedPicture picture = it->second.get();
  pending_.erase(it);
  return picture;
}

void prefetchShownPictures(const engine::World& world, PictureLoader& loader, int width, int height,
                           bool hidden) {
  float scale = width > 0 && height > 0 ? Viewport::fit(width, height).scale : 0;
  // A JPEG has no transparency: one over the whole canvas hides what comes before it.
  const engine::GameObject* cover = nullptr;
  auto isJpeg = [](const engine::Image& image) {
    return checkPictureFile(image.sprite->file) == PictureKind::jpeg;
  };
  if (!hidden)
    world.forEachActive([&](engine::GameObject& object) {
      if (coversCanvas(object, isJpeg)) cover = &object;
    });
  bool shown = cover == nullptr;
  world.forEachActivePlaced([&](engine::GameObject& object, const engine::WorldRect& rect) {
    shown = shown || &object == cover;
    auto* image = object.GetComponent<engine::Image>();
    if (!shown) return;
    if (!image || !image->enabled() || !image->sprite) return;
    loader.prefetch(image->sprite->file, boundOf(sizeToRead(rect, scale)));
  });
}

}  // namespace draw
