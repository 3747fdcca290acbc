#pragma once
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

// A text label. With rich text on, colour spans `<color=#RRGGBB>…</color>` (the value may be quoted
// with ' or ") colour what they enclose; "\n" breaks lines.
class Text : public Graphic {
 public:
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  std::string text;
  std::string font = "Fonts/main";
  int fontSize = 48;
  Align alignment = Align::Center;
  bool richText = true;
  bool wrap = true;
  // Shrinks the font (down to half) until the text fits the rect.
  bool bestFit = false;

  Text() { raycastTarget = false; }
};

struct TextSpan {
  std::string text;
  Color color;
};

// Splits marked-up text into runs of one colour; unknown or broken tags stay as written.
std::vector<TextSpan> parseColorMarkup(const std::string& text, Color base);

// Shows `text` on the label, if the label is still there.
inline void setText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace engine
