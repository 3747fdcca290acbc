/*
 * Picks letter colours by measured contrast: both pickers judge their candidates through
 * contrastRatio, which compares the luminance of linearised channels.
 */
#include "games/letters/readable_color.h"

#include <algorithm>
#include <cmath>

namespace {

float luminance(engine::Color c) {
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

float contrastRatio(engine::Color a, engine::Color b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color readableOn(engine::Color background, engine::Color wished) {
  constexpr float kEnough = 3;
  if (contrastRatio(background, wished) >= kEnough) return wished;
  // On yellow {1, 1, 0} white reaches only about 1.07 and black about 19.6, so black is taken.
  return contrastRatio(background, engine::Color::black()) >=
                 contrastRatio(background, engine::Color::white())
             ? engine::Color::black()
             : engine::Color::white();
}

engine::Color deepenedOn(engine::Color background, engine::Color wished, float ratio) {
  constexpr float kStep = 0.01f;
  engine::Color c = wished;
  // Scales the wished colour itself, not the last result, so the channels keep their proportions.
  // After about 100 steps it ends near black even if the ratio is not reached.
  for (float keep = 1; keep > 0 && contrastRatio(background, c) < ratio; keep -= kStep)
    c = {wished.r * keep, wished.g * keep, wished.b * keep, wished.a};
  return c;
}
