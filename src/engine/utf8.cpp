/*
 * Reads, writes, counts and cuts UTF-8 text by looking at the top bits of each byte. Malformed
 * input is tolerated: reading flags it, while counting and cutting rely only on telling
 * continuation bytes from the rest.
 */
#include "engine/utf8.h"

#include <algorithm>

namespace utf8 {

namespace {
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Bytes of the character a lead byte starts, or 0 when it starts none.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}
}  // namespace

Character read(std::string_view text, size_t at) {
  if (at >= text.size()) return {};
  // Indexed by sequence length, keeping the lead byte's payload bits; entry 0 serves bytes that
  // start no character.
  static constexpr unsigned char kLeadMask[] = {0x7F, 0x7F, 0x1F, 0x0F, 0x07};
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = sequenceLength(lead);
  Character c;
  // At least one byte, so a caller stepping by it always advances, and never past the end. A
  // three-byte lead with one byte after it gives 2 and is not whole.
  c.bytes = std::min(std::max<size_t>(length, 1), text.size() - at);
  c.whole = length != 0 && c.bytes == length;
  c.code = lead & kLeadMask[length];
  // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
  for (size_t i = 1; i < c.bytes; ++i) c.code = c.code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return c;
}

std::string encode(char32_t code) {
  std::string out;
  auto continuation = [&](int shift) { out += static_cast<char>(0x80 | ((code >> shift) & 0x3F)); };
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    continuation(0);
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    continuation(6);
    continuation(0);
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    continuation(12);
    continuation(6);
    continuation(0);
  }
  return out;
}

std::string encode(std::u16string_view units) {
  std::string out;
  for (char16_t unit : units) out += encode(unit);
  return out;
}

size_t length(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !continues(c); }));
}

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> out;
  // A continuation byte at the very start opens a piece of its own, as there is none to append to.
  for (char c : text)
    if (!continues(c) || out.empty())
      out.emplace_back(1, c);
    else
      out.back() += c;
  return out;
}

void dropLast(std::string& text) {
  // Pops continuation bytes up to and including the byte that leads them.
  while (!text.empty()) {
    const bool continuation = continues(text.back());
    text.pop_back();
    if (!continuation) break;
  }
}

}  // namespace utf8
