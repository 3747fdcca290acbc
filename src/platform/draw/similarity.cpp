/*
 * Builds transforms from shifts, turns and scales and applies them to points, reading a point as
 * the complex number x + iy.
 */
#include "platform/draw/similarity.h"

#include <numbers>

namespace draw {

namespace {
std::complex<float> turn(float degrees) {
  return std::polar(1.0f, degrees * std::numbers::pi_v<float> / 180);
}
std::complex<float> point(engine::Vec2 p) { return {p.x, p.y}; }
}  // namespace

Similarity Similarity::shiftBy(engine::Vec2 shift) { return {{1, 0}, point(shift)}; }

Similarity Similarity::about(engine::Vec2 pivot, float scale, float degrees, engine::Vec2 offset) {
  std::complex<float> a = scale * turn(degrees);
  // The shift makes the pivot land on pivot + offset: doubling about 10 gives b = 10 - 20 = -10,
  // so 10 stays at 10.
  return {a, point(pivot) + point(offset) - a * point(pivot)};
}

Similarity Similarity::place(engine::Vec2 origin, float degrees) { return {turn(degrees), point(origin)}; }

engine::Vec2 Similarity::apply(engine::Vec2 p) const {
  std::complex<float> z = a * point(p) + b;
  return {z.real(), z.imag()};
}

}  // namespace draw
