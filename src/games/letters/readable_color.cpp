#include "games/letters/readable_color.h"

#include <algorithm>
#include <cmath>

namespace {

float luminance(engine::Color c) {
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrast(engine::Color a, engine::Color b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

engine::Color readableOn(engine::Color background, engine::Color wished) {
  constexpr float kEnough = 3;
  if (contrast(background, wished) >= kEnough) return wished;
  return contrast(background, engine::Color::black()) >= contrast(background, engine::Color::white())
             ? engine::Color::black()
             : engine::Color::white();
}
