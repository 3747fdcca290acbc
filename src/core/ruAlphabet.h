#pragma once
#include <array>
#include <string>
#include <string_view>

// The 33 Russian capitals in order; a letter index is a position 0..32 in this list.
namespace ruAlphabet {

inline constexpr int kCount = 33;
inline constexpr std::array<char16_t, kCount> kLetters = {
    u'А', u'Б', u'В', u'Г', u'Д', u'Е', u'Ё', u'Ж', u'З', u'И', u'Й', u'К', u'Л', u'М', u'Н', u'О', u'П',
    u'Р', u'С', u'Т', u'У', u'Ф', u'Х', u'Ц', u'Ч', u'Ш', u'Щ', u'Ъ', u'Ы', u'Ь', u'Э', u'Ю', u'Я'};

// The letter at `index`; asking outside 0..32 is a programming error, so callers check inRange first.
char16_t at(int index);
bool inRange(int index);
// Position of the letter in the alphabet, or -1.
int indexOf(char16_t letter);
// The ten vowels А Е Ё И О У Ы Э Ю Я.
bool isVowel(char16_t letter);
// The same test for a text: true when it is exactly one vowel letter.
bool isVowel(std::string_view utf8);
// Ъ, Ы and Ь: no word of a child's begins with them, so their words only contain them and their
// buttons show no picture. The text form is true when the text is exactly one of them.
bool beginsNoWord(char16_t letter);
bool beginsNoWord(std::string_view utf8);

// One UTF-16 code unit as UTF-8 text, and the first character of a UTF-8 text as one code unit (0 when
// the text is empty or starts outside the Basic Multilingual Plane).
std::string toUtf8(char16_t letter);
char16_t firstLetter(std::string_view utf8);

}  // namespace ruAlphabet
