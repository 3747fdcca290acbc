/*
 * Converts colours between hexadecimal text and float channels.
 */
#include "engine/math.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

bool parseHexColor(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Each digit is checked here because strtol would also accept a sign or a space, as in "+F".
  for (size_t i = 1; i <= n; ++i) {
    char c = text[i];
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  auto byte = [&](int k) {
    char pair[3] = {text[1 + 2 * k], text[2 + 2 * k], 0};
    return static_cast<float>(std::strtol(pair, nullptr, 16)) / 255.0f;
  };
  out = {byte(0), byte(1), byte(2), n == 8 ? byte(3) : 1.0f};
  return true;
}

std::string hexColor(Color color) {
  // 0.5 becomes 127.5, rounds to 128 and prints as "80". Alpha is dropped.
  auto byte = [](float v) { return static_cast<unsigned>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return hex;
}

}  // namespace engine
