#include "platform/draw/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/draw/glyph_picture.h"
#include "platform/draw/picture_loader.h"

namespace draw {

namespace {
// Drawn frames after which an unused picture is let go; a still screen draws no frames, so this only
// sheds the pictures of screens left behind.
constexpr uint64_t kKeepFrames = 600;

// A picture read at `width` pixels across is enough when fitting the file into `drawn` gives no more.
bool enough(const engine::Sprite& sprite, int width, SDL_FPoint drawn) {
  float needed =
      std::min(drawn.x / static_cast<float>(sprite.width), drawn.y / static_cast<float>(sprite.height));
  return needed * static_cast<float>(sprite.width) <= static_cast<float>(width) * 1.02f;
}
}  // namespace

namespace {
// A glyph picture's file is its font, shared by every letter.
const std::string& keyOf(const engine::Sprite& sprite) { return sprite.glyph.empty() ? sprite.file : sprite.path; }
}  // namespace

void PictureCache::keep(const engine::Sprite& sprite) {
  if (auto it = entries_.find(keyOf(sprite)); it != entries_.end()) it->second.lastDrawn = frame_;
}

const PictureCache::Picture* PictureCache::get(const engine::Sprite& sprite, SDL_FPoint drawn) {
  const std::string& key = keyOf(sprite);
  bool drawnLarger = false;
  if (auto it = entries_.find(key); it != entries_.end()) {
    if (!it->second.reduced || enough(sprite, it->second.width, drawn)) {
      it->second.lastDrawn = frame_;
      return &it->second.picture;
    }
    SDL_DestroyTexture(it->second.picture.texture);
    entries_.erase(it);
    drawnLarger = true;
  } else if (unreadable_.count(key)) {
    return nullptr;
  }
  // Read whole once drawn larger: a picture growing in an animation is read again once, not at every step.
  Entry entry = read(sprite, drawnLarger ? SDL_Point{} : boundOf(drawn));
  if (!entry.picture.texture) {
    if (sprite.glyph.empty())
      engine::logError("cannot read the picture " + sprite.file + ": " + IMG_GetError());
    unreadable_.insert(key);
    return nullptr;
  }
  SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.picture.texture, SDL_ScaleModeLinear);
  entry.lastDrawn = frame_;
  return &(entries_[key] = entry).picture;
}

// What the loader read ahead is taken once; after that (a picture read again) the file is read here, an
// opaque picture no larger than `bound`.
PictureCache::Entry PictureCache::read(const engine::Sprite& sprite, SDL_Point bound) {
  if (!sprite.glyph.empty()) {
    Surface picture = renderGlyph(sprite, engine::Resources::kGlyphPixels);
    return fromSurface(picture.get(), false, sprite);
  }
  DecodedPicture decoded = loader_ ? loader_->take(sprite.file, bound) : decodePicture(sprite.file, bound);
  Entry entry = fromSurface(decoded.surface, decoded.opaque, sprite);
  SDL_FreeSurface(decoded.surface);
  return entry;
}

PictureCache::Entry PictureCache::fromSurface(SDL_Surface* surface, bool opaque,
                                              const engine::Sprite& sprite) {
  if (!surface) return {};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  return {{texture, opaque}, surface->w, sprite.glyph.empty() && surface->w < sprite.width};
}

void PictureCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& item) {
    if (frame_ - item.second.lastDrawn <= kKeepFrames) return false;
    SDL_DestroyTexture(item.second.picture.texture);
    return true;
  });
}

void PictureCache::clear() {
  for (auto& [file, entry] : entries_) SDL_DestroyTexture(entry.picture.texture);
  entries_.clear();
}

}  // namespace draw
