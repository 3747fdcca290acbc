#include "platform/draw/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/draw/glyph_picture.h"
#include "platform/draw/picture_loader.h"

namespace draw {

namespace {
// Drawn frames after which an unused picture is let go; a still screen draws no frames, so this only
// sheds the pictures of screens left behind.
constexpr uint64_t kKeepFrames = 600;
// Pictures read at once: each holds its whole decoded file until it is made smaller.
constexpr size_t kMostReaders = 4;

// A picture read at `width` pixels across is enough when fitting the file into `drawn` gives no more.
bool enough(const engine::Sprite& sprite, int width, SDL_FPoint drawn) {
  float needed =
      std::min(drawn.x / static_cast<float>(sprite.width), drawn.y / static_cast<float>(sprite.height));
  return needed * static_cast<float>(sprite.width) <= static_cast<float>(width) * 1.02f;
}
}  // namespace

namespace {
// A glyph is drawn at the size it is shown, with the room to swell a picture with transparent parts has.
DecodedPicture decodeSprite(const engine::Sprite& sprite, SDL_Point bound) {
  if (sprite.glyph.empty()) return decodePicture(sprite.file, bound);
  SDL_Point roomy = withSwellRoom(bound);
  int size = std::max(roomy.x, roomy.y);
  size = size > 0 ? std::min(size, engine::Resources::kGlyphPixels) : engine::Resources::kGlyphPixels;
  return {renderGlyph(sprite, size).release(), false};
}

// A glyph picture's file is its font, shared by every letter.
const std::string& keyOf(const engine::Sprite& sprite) { return sprite.glyph.empty() ? sprite.file : sprite.path; }
}  // namespace

void PictureCache::note(const engine::Sprite& sprite, SDL_FPoint drawn) {
  const std::string& key = keyOf(sprite);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastDrawn = frame_;
    return;
  }
  if (unreadable_.count(key)) return;
  SDL_Point bound = boundOf(drawn);
  Missing& missing = missing_[key];
  missing.sprite = &sprite;
  missing.bound = {std::max(missing.bound.x, bound.x), std::max(missing.bound.y, bound.y)};
}

void PictureCache::readNoted() {
  std::vector<Missing> wanted;
  for (auto& [key, missing] : missing_) wanted.push_back(missing);
  missing_.clear();
  if (wanted.empty()) return;
  std::vector<DecodedPicture> decoded(wanted.size());
  std::atomic<size_t> next = 0;
  auto work = [&] {
    for (size_t i; (i = next++) < wanted.size();)
      decoded[i] = loader_ && wanted[i].sprite->glyph.empty()
                       ? loader_->take(wanted[i].sprite->file, wanted[i].bound)
                       : decodeSprite(*wanted[i].sprite, wanted[i].bound);
  };
  {
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // A thread of its own is worth its start for two pictures or more.
    std::vector<std::jthread> threads(std::min({kMostReaders, cores, (wanted.size() + 1) / 2}) - 1);
    for (auto& thread : threads) thread = std::jthread(work);
    work();
  }
  for (size_t i = 0; i < wanted.size(); ++i) {
    const engine::Sprite& sprite = *wanted[i].sprite;
    if (!decoded[i].surface) continue;  // get() reads it again and says why it cannot
    add(keyOf(sprite), fromSurface(decoded[i].surface, decoded[i].opaque, sprite));
    SDL_FreeSurface(decoded[i].surface);
  }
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
  return add(key, entry);
}

const PictureCache::Picture* PictureCache::add(const std::string& key, Entry entry) {
  if (!entry.picture.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.picture.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.picture.texture, SDL_ScaleModeLinear);
  entry.lastDrawn = frame_;
  return &(entries_[key] = entry).picture;
}

// What the loader read ahead is taken once; after that (a picture read again) the file is read here, a
// picture no larger than `bound` needs.
PictureCache::Entry PictureCache::read(const engine::Sprite& sprite, SDL_Point bound) {
  DecodedPicture decoded =
      loader_ && sprite.glyph.empty() ? loader_->take(sprite.file, bound) : decodeSprite(sprite, bound);
  Entry entry = fromSurface(decoded.surface, decoded.opaque, sprite);
  SDL_FreeSurface(decoded.surface);
  return entry;
}

PictureCache::Entry PictureCache::fromSurface(SDL_Surface* surface, bool opaque,
                                              const engine::Sprite& sprite) {
  if (!surface) return {};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  return {{texture, opaque}, surface->w, surface->w < sprite.width};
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
