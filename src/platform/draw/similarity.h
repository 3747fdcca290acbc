#pragma once
#include <complex>

#include "engine/math.h"

namespace draw {

// A uniform scale, a clockwise rotation (y points down) and a shift: how a frame of the scene lands on the
// target. Held as z -> a*z + b on complex numbers, which makes composing two of them one multiplication.
struct Similarity {
  std::complex<float> a{1, 0};
  std::complex<float> b{0, 0};

  static Similarity shiftBy(engine::Vec2 shift);
  // Scales by `scale` and turns by `degrees` about `pivot`, then moves by `offset`.
  static Similarity about(engine::Vec2 pivot, float scale, float degrees, engine::Vec2 offset = {});
  // Places a frame whose origin is `origin` and which is turned by `degrees`.
  static Similarity place(engine::Vec2 origin, float degrees);

  engine::Vec2 apply(engine::Vec2 p) const;
  // This transform applied after `inner`.
  Similarity after(const Similarity& inner) const { return {a * inner.a, a * inner.b + b}; }
  float scale() const { return std::abs(a); }
};

}  // namespace draw
