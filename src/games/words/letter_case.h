#pragma once
#include <string>
#include <string_view>

// Capital and small Cyrillic letters (Ё and ё included), and texts as letters one by one.
namespace letterCase {

char16_t upper(char16_t letter);
char16_t lower(char16_t letter);
// A UTF-8 text in capitals; what is not a Cyrillic letter stays as it is.
std::string upper(std::string_view utf8);
// The characters of a UTF-8 text as 16-bit letters (characters beyond them are dropped).
std::u16string letters(std::string_view utf8);
std::string utf8(std::u16string_view letters);

}  // namespace letterCase
