/*
 * Turns a hex colour string into floats, checking length and digits before writing, so a rejected
 * text leaves `out` untouched.
 */
#include "engine/math.h"

#include <cstdlib>
#include <cstring>

namespace engine {

bool parseHexColor(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  for (size_t i = 1; i <= n; ++i) {
    char c = text[i];
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  // In "#FF8000", k = 1 reads the pair "80", which is 128 / 255, about 0.502.
  auto byte = [&](int k) {
    char pair[3] = {text[1 + 2 * k], text[2 + 2 * k], 0};
    return static_cast<float>(std::strtol(pair, nullptr, 16)) / 255.0f;
  };
  out = {byte(0), byte(1), byte(2), n == 8 ? byte(3) : 1.0f};
  return true;
}

}  // namespace engine
