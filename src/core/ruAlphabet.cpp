/*
 * Converts between alphabet positions, UTF-16 code units and UTF-8 text. Positions rest on the
 * order of kLetters, and toUtf8 and firstLetter undo each other for a single letter.
 */
#include "core/ruAlphabet.h"

#include <algorithm>
#include <cassert>

namespace ruAlphabet {

bool inRange(int index) { return index >= 0 && index < kCount; }

char16_t at(int index) {
  assert(inRange(index));
  // With assertions compiled out, a bad index gives the nearest end of the alphabet.
  return kLetters[static_cast<size_t>(std::clamp(index, 0, kCount - 1))];
}

int indexOf(char16_t letter) {
  auto it = std::find(kLetters.begin(), kLetters.end(), letter);
  return it == kLetters.end() ? -1 : static_cast<int>(it - kLetters.begin());
}

bool isVowel(char16_t letter) {
  static constexpr std::u16string_view vowels = u"АЕЁИОУЫЭЮЯ";
  return vowels.find(letter) != std::u16string_view::npos;
}

bool isVowel(std::string_view utf8) {
  char16_t c = firstLetter(utf8);
  // Encoding the first character again and comparing rejects longer texts.
  return c != 0 && toUtf8(c) == utf8 && isVowel(c);
}

std::string toUtf8(char16_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // А is U+0410: the upper bits, 0x10, give 0xD0 and the lower six, also 0x10, give 0x90.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

char16_t firstLetter(std::string_view s) {
  if (s.empty()) return 0;
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  if (b(0) < 0x80) return b(0);
  if ((b(0) & 0xE0) == 0xC0 && s.size() >= 2) return static_cast<char16_t>(((b(0) & 0x1F) << 6) | (b(1) & 0x3F));
  if ((b(0) & 0xF0) == 0xE0 && s.size() >= 3)
    return static_cast<char16_t>(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F));
  // A four-byte character, a cut-off sequence or a stray continuation byte ends here.
  return 0;
}

}  // namespace ruAlphabet
