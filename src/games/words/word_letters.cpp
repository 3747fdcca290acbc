/*
 * Tests whether a word belongs to a letter and builds the rich-text markup that colours the letter
 * in it. Both work on UTF-8, where a Cyrillic letter takes two bytes, so cuts are made by
 * character length.
 */
#include "games/words/word_letters.h"

#include "core/ruAlphabet.h"
#include "engine/utf8.h"
#include "games/words/letter_case.h"

namespace wordLetters {

bool isWordOf(std::string_view word, char16_t capital, bool contains) {
  std::string small = ruAlphabet::toUtf8(letterCase::lower(capital));
  // The small form alone is looked for, so the word is expected in small letters; a word shorter
  // than the letter simply compares unequal.
  return contains ? word.find(small) != std::string_view::npos : word.substr(0, small.size()) == small;
}

std::string firstLetterMarkup(std::string_view word, engine::Color color) {
  size_t first = utf8::read(word).bytes;
  return " <color=#" + engine::hexColor(color) + ">" + std::string(word.substr(0, first)) + "</color>" +
         std::string(word.substr(first));
}

std::string letterMarkup(std::string_view word, char16_t capital, bool contains, engine::Color color) {
  if (!contains) return firstLetterMarkup(word, color);
  std::string marked = " ";
  for (char16_t c : letterCase::letters(word)) {
    const std::string character = ruAlphabet::toUtf8(c);
    // Compared as capitals, so either case is coloured, while the word keeps its own spelling.
    marked += letterCase::upper(c) == capital ? "<color=#" + engine::hexColor(color) + ">" + character + "</color>"
                                              : character;
  }
  return marked;
}

}  // namespace wordLetters
