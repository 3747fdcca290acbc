#include "games/words/word_letters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ruAlphabet.h"
#include "engine/utf8.h"
#include "games/words/letter_case.h"

namespace wordLetters {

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
  size_t first = utf8::read(word).bytes;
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
