#include "games/words/word_letters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ruAlphabet.h"
#include "games/words/letter_case.h"

namespace wordLetters {

namespace {
// Bytes of the UTF-8 character that starts with this byte.
size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

bool isWordOf(std::string_view word, char16_t capital, bool contains) {
  std::string small = ruAlphabet::toUtf8(letterCase::lower(capital));
  return contains ? word.find(small) != std::string_view::npos : word.substr(0, small.size()) == small;
}

std::string colorToHex(engine::Color color) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return hex;
}

std::string firstLetterMarkup(std::string_view word, engine::Color color) {
  size_t first =
      word.empty() ? 0 : std::min(word.size(), characterLength(static_cast<unsigned char>(word[0])));
  return " <color=#" + colorToHex(color) + ">" + std::string(word.substr(0, first)) + "</color>" +
         std::string(word.substr(first));
}

std::string letterMarkup(std::string_view word, char16_t capital, bool contains, engine::Color color) {
  if (!contains) return firstLetterMarkup(word, color);
  std::string marked = " ";
  for (char16_t c : letterCase::letters(word)) {
    const std::string character = ruAlphabet::toUtf8(c);
    marked += letterCase::upper(c) == capital ? "<color=#" + colorToHex(color) + ">" + character + "</color>"
                                              : character;
  }
  return marked;
}

}  // namespace wordLetters
