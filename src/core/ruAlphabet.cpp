/*
 * Maps between Russian capitals, their positions and UTF-8 text, and tests letters for membership
 * in two groups. The tests on text go through onlyLetter, which gives 0 for anything but a single
 * character, and 0 is in neither group. Only capitals are listed, so a lower-case letter has no
 * index and is in no group.
 */
#include "core/ruAlphabet.h"

#include <algorithm>
#include <cassert>

#include "engine/utf8.h"

namespace ruAlphabet {

bool inRange(int index) { return index >= 0 && index < kCount; }

char16_t at(int index) {
  assert(inRange(index));
  // With asserts compiled out, the clamp keeps the read inside the array: -1 gives А, 40 gives Я.
  return kLetters[static_cast<size_t>(std::clamp(index, 0, kCount - 1))];
}

int indexOf(char16_t letter) {
  auto it = std::find(kLetters.begin(), kLetters.end(), letter);
  return it == kLetters.end() ? -1 : static_cast<int>(it - kLetters.begin());
}

namespace {
// The one character the text is, or 0 when it is empty or longer.
char16_t onlyLetter(std::string_view utf8) {
  char16_t c = firstLetter(utf8);
  // The first character is encoded back and compared with the whole text: "АБ" differs from "А",
  // so it gives 0.
  return c != 0 && toUtf8(c) == utf8 ? c : 0;
}

bool oneOf(std::u16string_view letters, char16_t letter) {
  return letter != 0 && letters.find(letter) != std::u16string_view::npos;
}
}  // namespace

bool isVowel(char16_t letter) { return oneOf(u"АЕЁИОУЫЭЮЯ", letter); }
bool isVowel(std::string_view utf8) { return isVowel(onlyLetter(utf8)); }

bool beginsNoWord(char16_t letter) { return oneOf(u"ЪЫЬ", letter); }
bool beginsNoWord(std::string_view utf8) { return beginsNoWord(onlyLetter(utf8)); }

std::string toUtf8(char16_t c) { return utf8::encode(c); }

char16_t firstLetter(std::string_view s) {
  utf8::Character c = utf8::read(s);
  // Four-byte UTF-8 sequences stand for code points above U+FFFF, which one char16_t cannot hold;
  // the cast would cut them to another character.
  return c.whole && c.bytes < 4 ? static_cast<char16_t>(c.code) : 0;
}

}  // namespace ruAlphabet
