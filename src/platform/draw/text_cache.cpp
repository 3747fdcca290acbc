/*
 * Draws text labels into textures and keeps each one while what it depends on stays the same.
 * get() compares a label's key with the stored one; on a difference make() splits the text into
 * coloured spans, finds a size that fits, renders the lines onto one surface and uploads it with
 * its place in the box. Layout and rendering share the cached fonts, which a change of scale
 * throws away along with the textures. endFrame() frees what was not asked for since the last one.
 */
#include "platform/draw/text_cache.h"

#include <cmath>
#include <memory>

#include "engine/log.h"
#include "engine/object.h"
#include "platform/draw/mesh.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/text_layout.h"

namespace draw {

namespace {

// How far along the free room a line or the block sits: 0 at the start, 1 at the end.
engine::Vec2 alignmentFactors(engine::Text::Align align) {
  // The alignments are read as rows of three, left to right and top to bottom: 5 gives x = 1 and y
  // = 0.5, right and halfway down.
  int i = static_cast<int>(align);
  return {static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
}

// The glyphs of a piece at their size on the line (emoji scaled from the emoji face's one size).
Surface renderPiece(const Faces& faces, const Piece& piece) {
  Surface glyphs(TTF_RenderUTF8_Blended(piece.emoji ? faces.emoji : faces.text, piece.text.c_str(),
                                        toSdl(piece.color, 1)));
  if (!glyphs || !piece.emoji) return glyphs;
  // The stretch below needs both surfaces in the same 32 bit format.
  Surface source(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
  int height = static_cast<int>(std::lround(static_cast<float>(glyphs->h) * faces.emojiScale));
  // Takes the width the layout reserved for the piece, so the emoji fills exactly its room on the
  // line.
  Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, std::max(piece.width, 1), std::max(height, 1), 32,
                                                SDL_PIXELFORMAT_RGBA32));
  if (!source || !scaled || SDL_SoftStretchLinear(source.get(), nullptr, scaled.get(), nullptr) != 0)
    return nullptr;
  return scaled;
}

Surface renderBlock(const TextBlock& block, const Faces& faces, engine::Color base, float lineAlign) {
  // At least one pixel each way, so that an empty extent still gives a usable surface.
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(block.width, 1), std::max(block.height(), 1), 32,
                                                 SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  // Clear pixels carry the text colour, so that filtered edges do not darken.
  SDL_Color clear = toSdl(base, 0);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, clear.r, clear.g, clear.b, 0));
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const Line& line = block.lines[i];
    // A line of 120 pixels in a block of 200 starts at 40 when centred.
    int left = static_cast<int>(std::lround(static_cast<float>(block.width - line.width) * lineAlign));
    int top = static_cast<int>(i) * block.lineHeight;
    for (auto& piece : line.pieces) {
      Surface glyphs = renderPiece(faces, piece);
      // A piece that can't be rendered leaves its room blank; the rest of the text is still drawn.
      if (!glyphs) continue;
      // Centres the piece in the line's height, so text and emoji of different heights share a
      // middle.
      SDL_Rect at{left + piece.x, top + (block.lineHeight - glyphs->h) / 2, glyphs->w, glyphs->h};
      // Copies colour and alpha as they are; blending would mix the soft edges of a marked-up
      // piece with the base colour.
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs.get(), nullptr, surface.get(), &at);
    }
  }
  return surface;
}

}  // namespace

TextCache::Key TextCache::keyOf(const engine::Text& label, const std::string& fontFile, float pixelsPerUnit,
                                bool plain) {
  // A plain picture ignores the label's colour, so a change of it does not make that picture
  // again. Alpha is fixed at 1 below for the same reason: a fading label keeps its texture.
  const engine::Color& c = plain ? engine::Color::white() : label.color;
  return {.text = label.text,
          .fontFile = fontFile,
          .fontSize = label.fontSize,
          .color = {c.r, c.g, c.b, 1},
          .alignment = label.alignment,
          .richText = label.richText,
          .wrap = label.wrap,
          .bestFit = label.bestFit,
          .plain = plain,
          .box = label.gameObject().rect.size,
          .pixelsPerUnit = pixelsPerUnit};
}

// The returned pointer holds until endFrame() or clear() removes the entry, and a call with
// another scale clears them all.
const TextPicture* TextCache::get(const engine::Text& label, const std::string& fontFile, float pixelsPerUnit,
                                  bool plain) {
  if (pixelsPerUnit != pixelsPerUnit_) {
    clear();
    pixelsPerUnit_ = pixelsPerUnit;
  }
  Key key = keyOf(label, fontFile, pixelsPerUnit, plain);
  // Plain and coloured pictures of a label have separate entries, so asking for one does not
  // displace the other.
  Entry& entry = entries_[{&label, plain}];
  if (entry.key != key) {
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    // Stored whether or not make() succeeds: an empty or failed text is not tried again until its
    // key changes.
    entry.key = key;
    entry.picture = make(key);
  }
  entry.drawn = true;
  return entry.picture.texture ? &entry.picture : nullptr;
}

TextCache::Laid TextCache::layOutAt(const Key& key, const std::vector<engine::TextSpan>& spans, int pixels) {
  Faces faces{fonts_.get(key.fontFile, pixels), fonts_.emoji(), Fonts::emojiScale(pixels)};
  if (!faces.text) return {};
  // 0 means no wrapping, so a wrapped label in a very narrow box still gets a width of 1.
  int wrapWidth = key.wrap ? std::max(1, static_cast<int>(key.box.x * key.pixelsPerUnit)) : 0;
  return {layOut(spans, faces, wrapWidth), faces, pixels};
}

TextCache::Laid TextCache::layOutToFit(const Key& key, const std::vector<engine::TextSpan>& spans) {
  const engine::Vec2 box = key.box * key.pixelsPerUnit;
  auto fits = [&](const TextBlock& b) { return b.width <= box.x && b.height() <= box.y; };
  int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(key.fontSize) * key.pixelsPerUnit)));
  Laid laid = layOutAt(key, spans, size);
  if (!key.bestFit || fits(laid.block)) return laid;
  // Half is rounded up: 41 searches from 21 to 40. At size 1 the range is empty and the loop is
  // skipped.
  int low = std::max(1, (size + 1) / 2), high = size - 1;
  // Laid out without checking the fit, as this is the answer when no size fits.
  laid = layOutAt(key, spans, low);
  // Binary search in which `laid` is the layout at `low` throughout. If 30 is the largest fit for
  // size 40, it tries 30, 35, 32 and 31 between 20 and 39 and ends at 30. It relies on smaller
  // sizes fitting whenever a larger one does.
  while (low < high) {
    // Rounded up, or with low and high next to each other a fit would leave low in place and the
    // loop would not end.
    int middle = (low + high + 1) / 2;
    Laid tried = layOutAt(key, spans, middle);
    if (fits(tried.block)) {
      low = middle;
      laid = std::move(tried);
    } else {
      high = middle - 1;
    }
  }
  return laid;
}

TextPicture TextCache::make(const Key& key) {
  if (key.text.empty()) return {};
  auto spans = key.richText ? engine::parseColorMarkup(key.text, key.color)
                            : std::vector<engine::TextSpan>{{key.text, key.color}};
  // Whitened after parsing, so the markup is still taken out and the text is laid out from the
  // same spans as in the coloured picture.
  if (key.plain)
    for (auto& span : spans) span.color = engine::Color::white();
  Laid laid = layOutToFit(key, spans);
  if (!laid.faces.text || laid.block.lines.empty()) return {};
  // Other sizes may have been tried since; the font is drawn at the one that fits.
  laid.faces.text = fonts_.get(key.fontFile, laid.pixels);
  engine::Vec2 align = alignmentFactors(key.alignment);
  Surface surface = renderBlock(laid.block, laid.faces, key.color, align.x);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr;
  if (!texture) {
    engine::logDebug(std::string("cannot draw the text \"") + key.text + "\": " + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Placed in the box by the alignment, in canvas units.
  const float ppu = key.pixelsPerUnit;
  engine::Vec2 size{static_cast<float>(laid.block.width) / ppu,
                    static_cast<float>(laid.block.height()) / ppu};
  // Shares out the free room by the alignment: a text 80 wide centred in a box of 200 starts at
  // -100 + 0.5 * 120 = -40.
  engine::Vec2 topLeft{-key.box.x / 2 + align.x * (key.box.x - size.x),
                       -key.box.y / 2 + align.y * (key.box.y - size.y)};
  // Rounded as in layOutToFit(), so the share is exactly 1 when nothing shrank; 30 pixels laid out
  // for 40 asked give 0.75.
  float asked = std::max(1.0f, std::round(static_cast<float>(key.fontSize) * ppu));
  return {texture, topLeft, size, static_cast<float>(laid.pixels) / asked};
}

void TextCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    if (entry.drawn) {
      // Cleared so that the label has to be asked for again in the next frame to stay.
      entry.drawn = false;
      ++it;
      continue;
    }
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    it = entries_.erase(it);
  }
}

void TextCache::clear() {
  for (auto& [label, entry] : entries_)
    if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
  entries_.clear();
  // The fonts go too, as they were opened at pixel sizes that follow from the scale.
  fonts_.clear();
}

}  // namespace draw
