#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/ui/text.h"
#include "platform/draw/fonts.h"
#include "platform/draw/text_layout.h"

namespace draw {

// A label drawn into a texture, and where that lies in the label's own frame (unscaled canvas units from
// the label's centre).
struct TextPicture {
  SDL_Texture* texture = nullptr;
  engine::Vec2 topLeft;
  engine::Vec2 size;
  float fit = 1;  // the share of the label's font size it was laid out at (below 1 when a best fit shrank it)
};

// One texture per text label, made again only when what the label shows changes. Labels are drawn at
// `pixelsPerUnit` pixels per canvas unit (the window's scale) and scaled further as drawn.
class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextCache() { clear(); }
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null when there is nothing to draw. A `plain` picture is all white, whatever the label's colours.
  const TextPicture* get(const engine::Text& label, const std::string& fontFile, float pixelsPerUnit,
                         bool plain = false);
  // Ends a drawn frame: textures of labels not drawn in it are let go.
  void endFrame();
  void clear();

 private:
  // What the texture depends on; the colour's alpha is applied as the texture is drawn.
  struct Key {
    std::string text, fontFile;
    int fontSize = 0;
    engine::Color color;
    engine::Text::Align alignment{};
    bool richText = false, wrap = false, bestFit = false, plain = false;
    engine::Vec2 box;
    float pixelsPerUnit = 0;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    TextPicture picture;
    bool drawn = false;
  };
  // A laid-out text and the faces it was measured with.
  struct Laid {
    TextBlock block;
    Faces faces;
    int pixels = 0;
  };
  static Key keyOf(const engine::Text& label, const std::string& fontFile, float pixelsPerUnit, bool plain);
  Laid layOutAt(const Key& key, const std::vector<engine::TextSpan>& spans, int pixels);
  // At the label's size or, with bestFit, at the largest size down to half that fits the box (half when none
  // does).
  Laid layOutToFit(const Key& key, const std::vector<engine::TextSpan>& spans);
  TextPicture make(const Key& key);

  SDL_Renderer* renderer_;
  Fonts fonts_;
  float pixelsPerUnit_ = 0;
  struct LabelHash {
    size_t operator()(const std::pair<const engine::Text*, bool>& k) const {
      return std::hash<const engine::Text*>()(k.first) ^ k.second;
    }
  };
  std::unordered_map<std::pair<const engine::Text*, bool>, Entry, LabelHash> entries_;
};

}  // namespace draw
