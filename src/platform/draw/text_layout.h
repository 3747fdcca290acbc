#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/text.h"

namespace draw {

// The face of the text, and the colour emoji face (drawn scaled) for what the text face lacks.
struct Faces {
  TTF_Font* text = nullptr;
  TTF_Font* emoji = nullptr;
  float emojiScale = 1;
};

// A piece of one colour from one face, placed on its line (pixels from the line's left end).
struct Piece {
  std::string text;
  engine::Color color;
  bool emoji = false;
  int x = 0;
  int width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

struct TextBlock {
  std::vector<Line> lines;
  int width = 0;
  int lineHeight = 0;
  int height() const { return static_cast<int>(lines.size()) * lineHeight; }
};

// Lays out coloured runs in lines: "\n" breaks a line, and with `wrapWidth` > 0 a word that would make
// its line wider goes to the next one (a single word wider than that keeps a line of its own).
TextBlock layOut(const std::vector<engine::TextSpan>& spans, const Faces& faces, int wrapWidth);

}  // namespace draw
