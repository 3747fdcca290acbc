#pragma once
#include <string>
#include <string_view>
#include <vector>

// Reading and writing UTF-8 text one character at a time. Nothing here rejects a text: a byte that
// starts no character reads as a character of one byte, so every caller decides what to do with it.
namespace utf8 {

// One character read from a text.
struct Character {
  char32_t code = 0;  // its code point, from the bytes the text holds
  size_t bytes = 0;   // its bytes in the text: 1 to 4, fewer when the text ends first; 0 past the end
  bool whole = false; // its first byte starts a character and the text holds all its bytes
};

// The character that starts at byte `at` (the lead byte alone decides its length; the bytes after it
// are not checked).
Character read(std::string_view text, size_t at = 0);
// A code point, or a text of 16-bit code units taken one by one, as UTF-8.
std::string encode(char32_t code);
std::string encode(std::u16string_view units);
// Characters counted and split by the bytes that do not continue one: the count leaves out a stray
// continuation byte at the start, the split keeps it as a character of its own.
size_t length(std::string_view text);
std::vector<std::string> split(std::string_view text);
// Removes the last character: its continuation bytes and the byte before them.
void dropLast(std::string& text);

}  // namespace utf8
