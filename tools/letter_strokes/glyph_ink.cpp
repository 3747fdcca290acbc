/*
 * Turns a letter into a square mask of ink pixels and works out its shape from that: the bounding
 * box, the one pixel wide middle line, that line without short branches, and distances to the
 * nearest set pixel. The thinning clears edge pixels in rounds until a round changes nothing, and
 * the pruning then walks the result from its free ends. Each step returns a new value and leaves
 * its input as it was. Neighbour lookups go through Mask::at, which answers false outside the
 * square, so pixels on the border need no special case.
 */
#include "glyph_ink.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/resources.h"
#include "platform/draw/glyph_picture.h"

namespace glyphInk {

int Mask::count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }

// When the glyph cannot be rendered the mask comes back at full size with no pixel set, so callers
// can still index it.
Mask inkOf(const std::string& fontFile, const std::string& letter, int size) {
  Mask mask{size, std::vector<unsigned char>(static_cast<size_t>(size * size), 0)};
  engine::Sprite sprite{"", fontFile, size, size, letter, 0};
  draw::Surface picture = draw::renderGlyph(sprite, size);
  if (!picture) return mask;
  for (int y = 0; y < size; ++y) {
    // Rows are found by pitch, not by size * 4, because a surface may pad its rows.
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    for (int x = 0; x < size; ++x) mask.on[y * size + x] = row[x * 4 + 3] > 127;
  }
  return mask;
}

Box boxOf(const Mask& mask) {
  // Starts inside out, so the first set pixel fixes all four sides, and a mask without ink keeps
  // x1 < x0, the mark of an empty box.
  Box box{mask.size, mask.size, -1, -1};
  for (int y = 0; y < mask.size; ++y)
    for (int x = 0; x < mask.size; ++x)
      if (mask.at(x, y))
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
  return box;
}

namespace {

// The eight neighbours P2..P9, clockwise from the one above.
std::array<bool, 8> around(const Mask& m, int x, int y) {
  return {m.at(x, y - 1),     m.at(x + 1, y - 1), m.at(x + 1, y), m.at(x + 1, y + 1),
          m.at(x, y + 1),     m.at(x - 1, y + 1), m.at(x - 1, y), m.at(x - 1, y - 1)};
}

// A pixel may go only if the line stays whole. Fewer than two neighbours means a line's end, which
// must stay, and more than six means the inside of the ink. Exactly one change from off to on
// around the ring means its neighbours hang together without it: with only p[0] and p[4] set there
// are two changes, and removing the pixel would cut a vertical line.
bool removable(const std::array<bool, 8>& p, bool firstPass) {
  int set = static_cast<int>(std::count(p.begin(), p.end(), true));
  if (set < 2 || set > 6) return false;
  int rises = 0;
  for (int i = 0; i < 8; ++i) rises += !p[i] && p[(i + 1) % 8];
  if (rises != 1) return false;
  // P2, P4, P6, P8 are p[0], p[2], p[4], p[6].
  if (firstPass) return !(p[0] && p[2] && p[4]) && !(p[2] && p[4] && p[6]);
  return !(p[0] && p[2] && p[6]) && !(p[0] && p[4] && p[6]);
}

}  // namespace

Mask skeletonOf(const Mask& ink) {
  Mask m = ink;
  for (bool changed = true; changed;) {
    changed = false;
    for (bool firstPass : {true, false}) {
      // Pixels are collected first and cleared after the scan, so every decision in a pass sees
      // the same mask; clearing at once would let one removal set off the next and eat a stroke
      // away from one side.
      std::vector<int> drop;
      for (int y = 0; y < m.size; ++y)
        for (int x = 0; x < m.size; ++x)
          if (m.at(x, y) && removable(around(m, x, y), firstPass)) drop.push_back(y * m.size + x);
      for (int i : drop) m.on[static_cast<size_t>(i)] = 0;
      changed = changed || !drop.empty();
    }
  }
  return m;
}

int neighboursOf(const Mask& m, int x, int y) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) n += (dx || dy) && m.at(x + dx, y + dy);
  return n;
}

Mask withoutSpurs(const Mask& skeleton, int longest) {
  Mask pruned = skeleton;
  for (int y = 0; y < skeleton.size; ++y)
    for (int x = 0; x < skeleton.size; ++x) {
      // Walks start only at free ends and read the untouched skeleton, while erasing happens in
      // the copy, so the scan order does not affect the result.
      if (!skeleton.at(x, y) || neighboursOf(skeleton, x, y) != 1) continue;
      // Walk from the free end until the branch meets others.
      std::vector<int> branch;
      int cx = x, cy = y, px = -1, py = -1;
      // The pixel where the branch meets others is never added to it, so erasing the spur leaves
      // the joint. With longest = 10 a branch of 10 pixels is erased, while one that reaches 11
      // ends the walk and stays.
      while (static_cast<int>(branch.size()) <= longest && neighboursOf(skeleton, cx, cy) <= 2) {
        branch.push_back(cy * skeleton.size + cx);
        int nx = -1, ny = -1;
        for (int dy = -1; dy <= 1 && nx < 0; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && skeleton.at(cx + dx, cy + dy) && !(cx + dx == px && cy + dy == py) &&
                std::find(branch.begin(), branch.end(), (cy + dy) * skeleton.size + cx + dx) == branch.end()) {
              nx = cx + dx, ny = cy + dy;
              break;
            }
        if (nx < 0) break;  // a branch on its own: not a spur
        px = cx, py = cy, cx = nx, cy = ny;
      }
      bool joins = neighboursOf(skeleton, cx, cy) > 2 && static_cast<int>(branch.size()) <= longest;
      if (joins)
        for (int i : branch) pruned.on[static_cast<size_t>(i)] = 0;
    }
  return pruned;
}

std::vector<float> distanceTo(const Mask& mask) {
  const int n = mask.size;
  // A quarter of the largest float leaves room to add steps without overflow; a mask with nothing
  // set keeps this value everywhere.
  const float far = std::numeric_limits<float>::max() / 4, diagonal = std::sqrt(2.0f);
  std::vector<float> d(static_cast<size_t>(n * n));
  for (int i = 0; i < n * n; ++i) d[static_cast<size_t>(i)] = mask.on[static_cast<size_t>(i)] ? 0 : far;
  auto relax = [&](int x, int y, int dx, int dy, float step) {
    int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= n || ny >= n) return;
    float& here = d[static_cast<size_t>(y * n + x)];
    here = std::min(here, d[static_cast<size_t>(ny * n + nx)] + step);
  };
  // Two sweeps are enough because each reads neighbours it has already updated: this one carries
  // distances down from the left and above, the next brings them back up. A pixel two across and
  // one down from the nearest set one gets 1 + 1.414 = 2.414, a little over the true 2.236.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1);
      relax(x, y, -1, -1, diagonal), relax(x, y, 1, -1, diagonal);
    }
  for (int y = n - 1; y >= 0; --y)
    for (int x = n - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1);
      relax(x, y, 1, 1, diagonal), relax(x, y, -1, 1, diagonal);
    }
  return d;
}

}  // namespace glyphInk
