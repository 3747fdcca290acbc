#pragma once
#include <string>
#include <vector>

// A letter's ink as the tracing board shows it: the glyph picture of the school font, the longer side of
// its shape filling most of a square, centred.
namespace glyphInk {

struct Mask {
  int size = 0;
  std::vector<unsigned char> on;  // size * size, row by row
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size && on[y * size + x]; }
  int count() const;
};

struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
};

// Pixels more than half covered by the letter drawn in `fontFile` on a square of `size` pixels.
Mask inkOf(const std::string& fontFile, const std::string& letter, int size);
Box boxOf(const Mask& mask);
// One pixel wide lines along the middle of the ink (Zhang and Suen's thinning).
Mask skeletonOf(const Mask& ink);
// The skeleton without its spurs: the short branches, up to `longest` pixels from a free end to where they
// join the rest, that thinning leaves in the corners of flared ends and sharp turns.
Mask withoutSpurs(const Mask& skeleton, int longest);
// Pixels of the mask next to this one.
int neighboursOf(const Mask& mask, int x, int y);
// For every pixel, its distance in pixels to the nearest pixel of `mask` (8-neighbour chamfer).
std::vector<float> distanceTo(const Mask& mask);

}  // namespace glyphInk
