/*
 * Works on UTF-8 text through 16-bit letters: letters() decodes it, upper() shifts each letter,
 * and utf8() encodes the result again.
 */
#include "games/words/letter_case.h"

#include "core/ruAlphabet.h"

namespace letterCase {

char16_t upper(char16_t c) {
  // а to я lie in one run, 32 codes above А to Я; ё lies outside it and needs its own case.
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
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length; a stray byte counts as 1, so the loop moves on whatever the
    // input.
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 1;
    if (char16_t c = ruAlphabet::firstLetter(text.substr(i, length)); c != 0) out += c;
    i += length;
  }
  return out;
}

std::string utf8(std::u16string_view letters) {
  std::string out;
  for (char16_t c : letters) out += ruAlphabet::toUtf8(c);
  return out;
}

}  // namespace letterCase
