/*
 * Breaks coloured text into placed lines in two passes. Tokenizer reads the spans one character at
 * a time, gathers them into words made of pieces of one colour and one face, and measures each
 * finished word. layOut then walks the tokens, wraps where a word would pass the limit and gives
 * each piece its x.
 */
#include "platform/draw/text_layout.h"

#include <cmath>

#include "engine/utf8.h"

namespace draw {

namespace {

struct Word {
  std::vector<Piece> pieces;
  int width = 0;
};

// One step through the text: a word, the width of the spaces before it, and whether a line break
// comes first.
struct Token {
  bool lineBreak = false;
  int spaceBefore = 0;
  Word word;
};

// Joiners, variation selectors and skin tones belong to the emoji before them.
bool joinsEmoji(char32_t cp) {
  return cp == 0x200D || cp == 0xFE0F || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

int measure(const Faces& faces, const std::string& text, bool emoji) {
  int w = 0, h = 0;
  // A failed measurement counts as width 0. Emoji are measured at the face's own size, then
  // scaled: 100 at a scale of 0.25 gives 25.
  if (TTF_SizeUTF8(emoji ? faces.emoji : faces.text, text.c_str(), &w, &h) != 0) return 0;
  return emoji ? static_cast<int>(std::lround(static_cast<float>(w) * faces.emojiScale)) : w;
}

class Tokenizer {
 public:
  explicit Tokenizer(const Faces& faces) : faces_(faces) { space_ = measure(faces, " ", false); }

  std::vector<Token> run(const std::vector<engine::TextSpan>& spans) {
    // The end of a span does not end a word, so a word that changes colour halfway still wraps as
    // a whole.
    for (auto& span : spans)
      for (size_t at = 0; at < span.text.size();) {
        utf8::Character c = utf8::read(span.text, at);
        add(span.text.substr(at, c.bytes), c.code, span.color);
        at += c.bytes;
      }
    finishWord();
    return std::move(tokens_);
  }

 private:
  void add(const std::string& bytes, char32_t cp, engine::Color color) {
    if (cp == '\n') {
      finishWord();
      current_.lineBreak = true;
      current_.spaceBefore = 0;
    } else if (cp == ' ' || cp == '\t') {
      finishWord();
      current_.spaceBefore += space_;
    } else {
      append(bytes, isEmoji(cp), color);
    }
  }

  bool isEmoji(char32_t cp) {
    // Uses the answer for the previous character, so characters must come in text order. With no
    // emoji face, or when neither face has the glyph, the text face is used.
    bool joins = joinsEmoji(cp) && lastWasEmoji_;
    lastWasEmoji_ = joins || (faces_.emoji && !TTF_GlyphIsProvided32(faces_.text, cp) &&
                              TTF_GlyphIsProvided32(faces_.emoji, cp));
    return lastWasEmoji_;
  }

  void append(const std::string& bytes, bool emoji, engine::Color color) {
    auto& pieces = current_.word.pieces;
    if (pieces.empty() || pieces.back().emoji != emoji || pieces.back().color != color)
      pieces.push_back({{}, color, emoji});
    pieces.back().text += bytes;
  }

  void finishWord() {
    lastWasEmoji_ = false;
    if (current_.word.pieces.empty()) {
      // A break with no word after it still becomes a token, so "a\n\nb" gives three lines. Spaces
      // alone do not: they wait in current_ for the next word.
      if (current_.lineBreak) {
        tokens_.push_back(current_);
        current_ = {};
      }
      return;
    }
    for (auto& piece : current_.word.pieces) {
      piece.width = measure(faces_, piece.text, piece.emoji);
      current_.word.width += piece.width;
    }
    tokens_.push_back(std::move(current_));
    current_ = {};
  }

  const Faces& faces_;
  int space_ = 0;
  bool lastWasEmoji_ = false;
  Token current_;
  std::vector<Token> tokens_;
};

void place(Line& line, Word& word, int x) {
  for (auto& piece : word.pieces) {
    piece.x = x;
    x += piece.width;
    line.pieces.push_back(std::move(piece));
  }
  line.width = x;
}

}  // namespace

TextBlock layOut(const std::vector<engine::TextSpan>& spans, const Faces& faces, int wrapWidth) {
  TextBlock block;
  block.lineHeight = TTF_FontLineSkip(faces.text);
  auto tokens = Tokenizer(faces).run(spans);
  if (tokens.empty()) return block;
  Line line;
  auto newLine = [&] {
    block.width = std::max(block.width, line.width);
    block.lines.push_back(std::move(line));
    line = {};
  };
  for (auto& token : tokens) {
    if (token.lineBreak) newLine();
    if (token.word.pieces.empty()) continue;
    int gap = token.spaceBefore;
    // With a limit of 100, a line of 60, a gap of 5 and a word of 40 make 105, so the word wraps
    // and its gap is dropped. Spaces after a "\n" stay as an indent, because an empty line takes
    // its first word without wrapping.
    if (wrapWidth > 0 && !line.pieces.empty() && line.width + gap + token.word.width > wrapWidth) {
      newLine();
      gap = 0;
    }
    place(line, token.word, line.width + gap);
  }
  newLine();
  return block;
}

}  // namespace draw
