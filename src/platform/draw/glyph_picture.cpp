#include "platform/draw/glyph_picture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/draw/fonts.h"

namespace draw {

namespace {

constexpr float kFill = 0.86f;  // of the square taken by the longer side of the shape
constexpr int kMeasurePixels = 200;

// SDL_ttf counts its users; each picture is drawn inside one.
struct TtfSession {
  // Only a successful TTF_Init is paired with TTF_Quit, so a failed start does not take away
  // another user's count.
  bool ok = TTF_Init() == 0;
  ~TtfSession() {
    if (ok) TTF_Quit();
  }
};

struct FontClose {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontClose>;

Font openFont(const std::string& file, int pixels) {
  if (!file.empty())
    if (TTF_Font* font = openFontFile(file, pixels)) return Font(font);
  return Font(openFontFile(kFallbackFont, pixels));
}

Surface blankSquare(int size) {
  Surface square(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
  // Clear pixels are white, so that filtered edges do not darken.
  if (square) SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 255, 255, 255, 0));
  return square;
}

Surface render(TTF_Font* font, const std::string& text) {
  Surface glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  if (!glyphs) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Works only on RGBA32 surfaces, where alpha is the fourth byte of a pixel. Rows are stepped by
// pitch, since they may be padded.
Uint8& alphaAt(SDL_Surface& s, int x, int y) {
  return static_cast<Uint8*>(s.pixels)[y * s.pitch + x * 4 + 3];
}

// The smallest rectangle holding every pixel that shows.
SDL_Rect inkBox(SDL_Surface& s) {
  // The box starts inside out, so the first visible pixel sets all four sides. If none is found x1
  // stays -1 and the result has zero width, which renderGlyph answers with a blank square.
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if (alphaAt(s, x, y) > 0)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The glyphs copied into a blank square so that the centre of their ink lies on `center`.
Surface placed(SDL_Surface& glyphs, int size, float centerX, float centerY) {
  Surface square = blankSquare(size);
  if (!square) return nullptr;
  SDL_Rect ink = inkBox(glyphs);
  // With ink starting at x 10, 40 wide, and a centre of 100, the surface goes to 70 and its ink
  // covers 80 to 120.
  SDL_Rect at{static_cast<int>(std::lround(centerX - static_cast<float>(ink.x) - ink.w / 2.0f)),
              static_cast<int>(std::lround(centerY - static_cast<float>(ink.y) - ink.h / 2.0f)), glyphs.w,
              glyphs.h};
  SDL_SetSurfaceBlendMode(&glyphs, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&glyphs, nullptr, square.get(), &at);
  return square;
}

void reportOnce(const engine::Sprite& sprite) {
  static std::set<std::string> reported;
  if (reported.insert(sprite.path).second)
    engine::logError("cannot draw the letter picture " + sprite.path + ": " + TTF_GetError());
}

// The ink of the text at kMeasurePixels, measured once for every size and outline drawn of it (under
// renderGlyph's lock).
std::optional<SDL_Rect> measuredInk(const engine::Sprite& sprite) {
  static std::map<std::pair<std::string, std::string>, SDL_Rect> measured;
  auto key = std::make_pair(sprite.file, sprite.glyph);
  if (auto it = measured.find(key); it != measured.end()) return it->second;
  Font probe = openFont(sprite.file, kMeasurePixels);
  Surface glyphs = probe ? render(probe.get(), sprite.glyph) : nullptr;
  if (!glyphs) return std::nullopt;
  return measured[key] = inkBox(*glyphs);
}

}  // namespace

Surface renderGlyph(const engine::Sprite& sprite, int size) {
  // SDL_ttf's FreeType library opens and draws one face at a time; pictures are drawn on several threads.
  static std::mutex oneAtATime;
  std::lock_guard lock(oneAtATime);
  TtfSession ttf;
  if (!ttf.ok || size <= 0 || sprite.glyph.empty()) return nullptr;
  std::optional<SDL_Rect> measured = measuredInk(sprite);
  if (!measured) {
    reportOnce(sprite);
    return nullptr;
  }
  SDL_Rect box = *measured;
  if (box.w == 0) return blankSquare(size);
  int pixels = static_cast<int>(std::lround(kMeasurePixels * kFill * static_cast<float>(size) /
                                            static_cast<float>(std::max(box.w, box.h))));
  Font font = openFont(sprite.file, pixels);
  Surface glyphs = font ? render(font.get(), sprite.glyph) : nullptr;
  if (!glyphs) {
    reportOnce(sprite);
    return nullptr;
  }
  float middle = static_cast<float>(size) / 2;
  Surface shape = placed(*glyphs, size, middle, middle);
  if (!shape || sprite.outline <= 0) return shape;
  TTF_SetFontOutline(font.get(), sprite.outline);
  Surface grown = render(font.get(), sprite.glyph);
  Surface ring = grown ? placed(*grown, size, middle, middle) : nullptr;
  if (!ring) return shape;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Uint8& a = alphaAt(*ring, x, y);
      a = static_cast<Uint8>(std::max(0, a - alphaAt(*shape, x, y)));
    }
  return ring;
}

}  // namespace draw
