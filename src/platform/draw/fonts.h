#pragma once
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace draw {

// The font used when a label's font cannot be found or opened.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
// Where letters that the font lacks (emoji) come from; it has one size and is drawn scaled.
inline constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Opens `file` at `pixels` size. Each file is opened once and mapped into memory for the life of the
// program, however many sizes are made of it and on whatever thread. Null when it cannot be read (the
// reason in TTF_GetError).
TTF_Font* openFontFile(const std::string& file, int pixels);

// Open fonts by file and pixel size.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font at that size; a file that does not open is replaced by the fallback font (said once on
  // stderr). Null when neither opens.
  TTF_Font* get(const std::string& file, int pixels);
  // The colour emoji face, or null when it is not installed.
  TTF_Font* emoji();
  // How much the emoji face is scaled to sit in text of `pixels`.
  static float emojiScale(int pixels);
  // Closes the sized fonts (when the drawing scale changes, other sizes are needed).
  void clear();

 private:
  TTF_Font* open(const std::string& file, int pixels);

  bool ready_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> unreadable_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
};

}  // namespace draw
