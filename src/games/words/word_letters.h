#pragma once
#include <string>
#include <string_view>

#include "engine/math.h"

// What the word games need to know about words and their letters.
namespace wordLetters {

// True when the word is one of the letter's words: it holds the letter when the letter's words only
// contain it (the level's word rule, `Level::wordsContain`: Й, Ъ, Ы and Ь), and begins with it otherwise.
bool isWordOf(std::string_view word, char16_t capital, bool contains);
// " <color=#RRGGBB>" + the word's first character + "</color>" + the rest of the word.
std::string firstLetterMarkup(std::string_view word, engine::Color color);
// The word with its letter coloured: its first character (firstLetterMarkup), or, when the letter's
// words contain it (`contains`), every place where the letter stands ("подъезд": its ъ).
std::string letterMarkup(std::string_view word, char16_t capital, bool contains, engine::Color color);

}  // namespace wordLetters
