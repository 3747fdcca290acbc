/*
 * Scans the text once, gathering characters into a run and keeping the enclosing colours on a
 * stack whose bottom is the base colour. A tag that is recognised ends the run and pushes or pops
 * a colour, while other characters are copied as they are.
 */
#include "engine/ui/text.h"

namespace engine {

namespace {
// Reads an opening tag at `pos`; on success sets `end` past the '>' and `color`.
bool openingTag(const std::string& s, size_t pos, size_t& end, Color& color) {
  static const std::string prefix = "<color=";
  if (s.compare(pos, prefix.size(), prefix) != 0) return false;
  size_t close = s.find('>', pos);
  if (close == std::string::npos) return false;
  std::string value = s.substr(pos + prefix.size(), close - pos - prefix.size());
  if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  // On failure `end` stays untouched and the caller copies just the '<', so the rest of the tag
  // follows as plain text.
  if (!parseHexColor(value.c_str(), color)) return false;
  end = close + 1;
  return true;
}
}  // namespace

std::vector<TextSpan> parseColorMarkup(const std::string& text, Color base) {
  static const std::string closing = "</color>";
  std::vector<TextSpan> spans;
  std::vector<Color> stack{base};
  std::string run;
  auto flush = [&] {
    // Empty runs are dropped, so adjacent tags yield no empty spans.
    if (!run.empty()) spans.push_back({run, stack.back()});
    run.clear();
  };
  for (size_t i = 0; i < text.size();) {
    size_t end = 0;
    Color c;
    if (text[i] == '<' && openingTag(text, i, end, c)) {
      flush();
      // Only the base's alpha is applied, not that of an enclosing tag: a base alpha of 0.5 halves
      // each tag's own alpha once, however deep it is nested.
      c.a *= base.a;
      stack.push_back(c);
      i = end;
    } else if (text[i] == '<' && stack.size() > 1 && text.compare(i, closing.size(), closing) == 0) {
      // Flushing comes before the pop, since the run takes its colour from the top of the stack.
      flush();
      stack.pop_back();
      i += closing.size();
    } else {
      run += text[i++];
    }
  }
  flush();
  return spans;
}

}  // namespace engine
