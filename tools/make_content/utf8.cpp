/*
 * Converts between UTF-8 bytes and code points and lowercases Russian letters. Lowercasing a
 * string decodes it, maps each code point and encodes it again, so it throws on malformed input
 * just as decoding does.
 */
#include "utf8.h"

#include <stdexcept>

namespace content {

namespace {

int sequence_length(unsigned char lead) {
  // The high bits of the lead byte give the length; 0 marks a byte that can't start a sequence,
  // such as a continuation byte.
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::vector<char32_t> decode_utf8(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequence_length(lead);
    // Tested before the following bytes are read, so a sequence cut off at the end throws instead
    // of reading past the text.
    if (length == 0 || i + length > text.size())
      throw std::runtime_error("malformed UTF-8 in \"" + std::string(text) + "\"");
    // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. Bytes D0 BB give 0x10, then 0x43B, which is л.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) throw std::runtime_error("malformed UTF-8 in \"" + std::string(text) + "\"");
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += length;
  }
  return out;
}

std::string encode_utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // ь is 0x44C: the upper bits 0x11 give D1, the lower six 0x0C give 8C.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string encode_utf8(const std::vector<char32_t>& code_points) {
  std::string out;
  for (char32_t c : code_points) out += encode_utf8(c);
  return out;
}

// Ё and ё lie outside the block from А to я, so they are tested separately.
bool is_cyrillic_letter(char32_t c) { return c == U'Ё' || c == U'ё' || (c >= U'А' && c <= U'я'); }

char32_t to_lower_cyrillic(char32_t c) {
  if (c == U'Ё') return U'ё';
  // Capitals and small letters run in the same order, 0x20 apart: Л 0x41B becomes л 0x43B.
  if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
  return c;
}

std::string to_lower_cyrillic(std::string_view text) {
  std::string out;
  for (char32_t c : decode_utf8(text)) out += encode_utf8(to_lower_cyrillic(c));
  return out;
}

}  // namespace content
