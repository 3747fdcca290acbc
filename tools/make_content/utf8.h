#pragma once
// UTF-8 helpers for the Cyrillic and emoji text of the content files.
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Throws std::runtime_error on a malformed sequence.
std::vector<char32_t> decode_utf8(std::string_view text);
std::string encode_utf8(char32_t code_point);
std::string encode_utf8(const std::vector<char32_t>& code_points);

bool is_cyrillic_letter(char32_t c);
char32_t to_lower_cyrillic(char32_t c);
std::string to_lower_cyrillic(std::string_view text);

}  // namespace content
