/*
 * Shifts Cyrillic letters between cases by their distance in the code table and takes UTF-8 text
 * apart character by character. Ё and ё lie outside the runs А–Я and а–я, so both directions map
 * them by hand.
 */
#include "games/words/letter_case.h"

#include "core/ruAlphabet.h"
#include "engine/utf8.h"

namespace letterCase {

char16_t upper(char16_t c) {
  if (c >= u'а' && c <= u'я') return static_cast<char16_t>(c - (u'а' - u'А'));
  return c == u'ё' ? u'Ё' : c;
}

char16_t lower(char16_t c) {
  if (c >= u'А' && c <= u'Я') return static_cast<char16_t>(c + (u'а' - u'А'));
  return c == u'Ё' ? u'ё' : c;
}

std::string upper(std::string_view text) {
  std::u16string out = letters(text);
  for (char16_t& c : out) c = upper(c);
  return utf8(out);
}

std::u16string letters(std::string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const size_t length = utf8::read(text, i).bytes;
    // A character for which firstLetter gives 0 is left out.
    if (char16_t c = ruAlphabet::firstLetter(text.substr(i, length)); c != 0) out += c;
    i += length;
  }
  return out;
}

std::string utf8(std::u16string_view letters) { return utf8::encode(letters); }

}  // namespace letterCase
