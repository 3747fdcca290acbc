#include "platform/draw/fonts.h"

#include "engine/log.h"

namespace draw {

namespace {
constexpr int kEmojiSize = 109;  // the one size of the colour emoji font
}

Fonts::Fonts() {
  ready_ = TTF_Init() == 0;
  if (!ready_)
    engine::logError(std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; no text is drawn");
}

Fonts::~Fonts() {
  clear();
  if (emoji_) TTF_CloseFont(emoji_);
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::get(const std::string& file, int pixels) {
  if (!ready_ || pixels <= 0) return nullptr;
  auto key = std::make_pair(file, pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = open(file, pixels);
  if (!font && file != kFallbackFont) font = get(kFallbackFont, pixels);
  fonts_[key] = font;
  return font;
}

TTF_Font* Fonts::open(const std::string& file, int pixels) {
  if (unreadable_.count(file)) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
  if (font) {
    // The game's letters are large, where smoothing alone draws them well; running the font's hinting
    // program for every size and glyph made the first screen's text twice as slow to lay out.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
  }
  unreadable_.insert(file);
  std::string instead =
      file == kFallbackFont ? "; no text is drawn" : std::string("; using ") + kFallbackFont;
  engine::logError("cannot open the font " + file + ": " + TTF_GetError() + instead);
  return nullptr;
}

TTF_Font* Fonts::emoji() {
  if (ready_ && !emojiTried_) {
    emojiTried_ = true;
    emoji_ = TTF_OpenFont(kEmojiFont, kEmojiSize);
    if (!emoji_) engine::logDebug(std::string("no colour emoji font: ") + TTF_GetError());
  }
  return emoji_;
}

float Fonts::emojiScale(int pixels) { return static_cast<float>(pixels) / kEmojiSize; }

void Fonts::clear() {
  std::set<TTF_Font*> open;  // a missing file's entry shares the fallback's font
  for (auto& [key, font] : fonts_)
    if (font) open.insert(font);
  for (TTF_Font* font : open) TTF_CloseFont(font);
  fonts_.clear();
}

}  // namespace draw
