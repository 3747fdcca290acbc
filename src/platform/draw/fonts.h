#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace draw {

// The font used when a label's font cannot be found or opened.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
// Where letters that the font lacks (emoji) come from; it has one size and is drawn scaled.
inline constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Opens `file` at `pixels` size. Each file is opened once and mapped into memory for the life of the
// program, however many sizes are made of it and on whatever thread. Null when it cannot be read (the
// reason in TTF_GetError).
TTF_Font* openFontFile(const std::string& file, int pixels);

// One open font a file, set to the size last asked for: each face opened costs FreeType and HarfBuzz tables
// of its own (100 to 200 KB), and fitting a text to its box tries a dozen sizes.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The file's font, set to that size until the next call for the file; a file that does not open is
  // replaced by the fallback font (said once on stderr). Null when neither opens.
  TTF_Font* get(const std::string& file, int pixels);
  // The colour emoji face, or null when it is not installed.
  TTF_Font* emoji();
  // How much the emoji face is scaled to sit in text of `pixels`.
  static float emojiScale(int pixels);
  // Closes the fonts and the glyphs they keep (when the drawing scale changes, other sizes are needed).
  void clear();

 private:
  struct Sized {
    TTF_Font* font = nullptr;
    int pixels = 0;
  };
  TTF_Font* open(const std::string& file, int pixels);

  bool ready_ = false;
  std::map<std::string, Sized> fonts_;
  TTF_Font* emoji_ = nullptr;
  bool emojiTried_ = false;
};

}  // namespace draw
