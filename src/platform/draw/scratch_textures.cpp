/*
 * Gives each scratch card a texture of its cover whose opacity drops where cells are erased. get()
 * finds the card's entry, rebuilds it when it no longer matches, sends the changed cells and then
 * notes the card's revision. unshown() reports those cells without sending them. Both mark the
 * entry as drawn, and endFrame() frees the unmarked ones, so it has to come after a frame's calls.
 */
#include "platform/draw/scratch_textures.h"

#include <cstring>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/ui/scratch_card.h"
#include "platform/draw/picture_pixels.h"

namespace draw {

namespace {
// A newly made entry counts as stale too, since its empty weak pointer reads as expired.
template <class Entry>
bool stale(const Entry& entry, const engine::ScratchCard& card, const engine::Sprite& cover) {
  return entry.card.expired() || entry.cover != &cover || entry.width != card.gridWidth() ||
         entry.height != card.gridHeight();
}
}  // namespace

// Looks up without inserting and leaves the revision as it is, so a later get() still sends these
// cells.
engine::GridArea ScratchTextures::unshown(const engine::ScratchCard& card, const engine::Sprite& cover) {
  auto it = entries_.find(&card);
  if (it == entries_.end() || stale(it->second, card, cover)) return {0, 0, card.gridWidth(), card.gridHeight()};
  it->second.drawn = true;
  return card.changedSince(it->second.revision);
}

SDL_Texture* ScratchTextures::get(const engine::ScratchCard& card, const engine::Sprite& cover) {
  Entry& entry = entries_[&card];
  entry.drawn = true;
  // Taken before rebuild(), which makes the entry match again; a fresh texture needs all its cells
  // sent.
  bool stale = draw::stale(entry, card, cover);
  if (stale && !rebuild(entry, card, cover)) return nullptr;
  engine::GridArea changed =
      stale ? engine::GridArea{0, 0, entry.width, entry.height} : card.changedSince(entry.revision);
  if (!changed.empty()) send(entry, card, changed);
  entry.revision = card.revision();
  return entry.texture;
}

bool ScratchTextures::rebuild(Entry& entry, const engine::ScratchCard& card, const engine::Sprite& cover) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  // Drops the old pixels and revision; the texture is a raw pointer, so it has to be destroyed
  // before this.
  entry = Entry{};
  // Set before anything can fail: after a failure the entry is no longer stale, and later calls
  // return null without loading the picture again while it is kept.
  entry.card = card.token();
  entry.cover = &cover;
  entry.width = card.gridWidth();
  entry.height = card.gridHeight();
  entry.drawn = true;
  Surface picture = loadPicture(cover, entry.width, entry.height);
  if (!picture) return false;
  entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    entry.width, entry.height);
  if (!entry.texture) {
    engine::logError(std::string("cannot make the scratch card's texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  size_t rowBytes = static_cast<size_t>(entry.width) * 4;
  entry.coverPixels.resize(rowBytes * static_cast<size_t>(entry.height));
  // Copied row by row, as a surface's pitch may be wider than its pixels.
  for (int y = 0; y < entry.height; ++y)
    std::memcpy(entry.coverPixels.data() + rowBytes * static_cast<size_t>(y),
                static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch, rowBytes);
  entry.shownPixels = entry.coverPixels;
  return true;
}

// The cover's opacity, less what is erased, for the changed cells.
void ScratchTextures::send(Entry& entry, const engine::ScratchCard& card, const engine::GridArea& area) {
  if (!entry.texture) return;
  const std::vector<uint8_t>& erased = card.erased();
  auto width = static_cast<size_t>(entry.width);
  for (int y = area.y0; y < area.y1; ++y)
    for (int x = area.x0; x < area.x1; ++x) {
      size_t cell = static_cast<size_t>(y) * width + static_cast<size_t>(x);
      unsigned cover = entry.coverPixels[cell * 4 + 3];
      // Reckoned from the untouched cover, so sending a cell twice does not fade it twice. Cover
      // 200 with 128 erased gives 200 * 127 / 255 = 99.
      entry.shownPixels[cell * 4 + 3] = static_cast<uint8_t>(cover * (255u - erased[cell]) / 255u);
    }
  SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
  // Points at the area's first cell inside the full picture; the pitch passed below is therefore a
  // whole row, not the area's width.
  const uint8_t* first = entry.shownPixels.data() + (static_cast<size_t>(area.y0) * width + area.x0) * 4;
  if (SDL_UpdateTexture(entry.texture, &rect, first, static_cast<int>(width * 4)) != 0)
    engine::logDebug(std::string("scratch card texture update failed: ") + SDL_GetError());
}

void ScratchTextures::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Reads the mark and clears it for the next frame in one go.
    if (std::exchange(it->second.drawn, false)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = entries_.erase(it);
  }
}

void ScratchTextures::clear() {
  for (auto& [card, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace draw
