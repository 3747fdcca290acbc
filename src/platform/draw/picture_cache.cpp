#include "platform/draw/picture_cache.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/glyph_picture.h"

namespace draw {

namespace {
// Drawn frames after which an unused picture is let go; a still screen draws no frames, so this only
// sheds the pictures of screens left behind.
constexpr uint64_t kKeepFrames = 600;
}  // namespace

SDL_Texture* PictureCache::get(const engine::Sprite& sprite) {
  // A glyph picture's file is its font, shared by every letter.
  const std::string& key = sprite.glyph.empty() ? sprite.file : sprite.path;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastDrawn = frame_;
    return it->second.texture;
  }
  if (unreadable_.count(key)) return nullptr;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* read = loader_ && sprite.glyph.empty() ? loader_->take(sprite.file) : nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, read);
    SDL_FreeSurface(read);
  }
  if (!texture)
    texture = sprite.glyph.empty() ? IMG_LoadTexture(renderer_, sprite.file.c_str()) : glyphTexture(sprite);
  if (!texture) {
    if (sprite.glyph.empty())
      engine::logError("cannot read the picture " + sprite.file + ": " + IMG_GetError());
    unreadable_.insert(key);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entries_[key] = {texture, frame_};
  return texture;
}

SDL_Texture* PictureCache::glyphTexture(const engine::Sprite& sprite) {
  Surface picture = renderGlyph(sprite, engine::Resources::kGlyphPixels);
  return picture ? SDL_CreateTextureFromSurface(renderer_, picture.get()) : nullptr;
}

void PictureCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [&](auto& item) {
    if (frame_ - item.second.lastDrawn <= kKeepFrames) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

void PictureCache::clear() {
  for (auto& [file, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace draw
