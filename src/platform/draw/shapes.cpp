/*
 * Turns shapes into vertices and triangles of a mesh, each point given in the object's frame and
 * carried to the target by `frame`. Rounded panels come from a grid of nine pieces textured with
 * the disc, while pies are fans over an outline cut off at an angle. Discs, squares and stars are
 * placed by composing a shift or turn with `frame`. roundedMiddle() adds nothing to a mesh but
 * returns pixel rectangles that complete roundedCorners().
 */
#include "platform/draw/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace draw::shapes {

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The direction at a clock angle: 0 is up, a quarter turn is right.
Vec2 clockDirection(float radians) { return {std::sin(radians), -std::cos(radians)}; }

// The inverse of clockDirection(), from 0 up to a full turn. atan2 gives negative angles on the
// left half, so {-1, 0} comes out as -90 degrees and is turned into 270.
float clockAngle(Vec2 p) {
  float a = std::atan2(p.x, -p.y);
  return a < 0 ? a + 2 * kPi : a;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The outline of the rounded rectangle, clockwise from the middle of the top edge, closed.
std::vector<Vec2> outline(Vec2 half, float radius, float pixelsPerUnit) {
  // About one step per three pixels of radius: 30 pixels give 10 steps. At least one, which also
  // keeps the division below from dividing by zero.
  int steps = std::clamp(static_cast<int>(radius * pixelsPerUnit / 3), 1, 16);
  const Vec2 corners[4] = {{half.x - radius, -half.y + radius},
                           {half.x - radius, half.y - radius},
                           {-half.x + radius, half.y - radius},
                           {-half.x + radius, -half.y + radius}};
  std::vector<Vec2> points{{0, -half.y}};
  // Without a radius each corner gives a single point, as its arc would only repeat it.
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= (radius > 0 ? steps : 0); ++i) {
      float a = (c + static_cast<float>(i) / static_cast<float>(steps)) * kPi / 2;
      points.push_back(corners[c] + clockDirection(a) * radius);
    }
  points.push_back(points.front());
  return points;
}

// The fan over the outline from the top clockwise to `end` (radians).
std::vector<Vec2> sweep(const std::vector<Vec2>& closed, float end) {
  std::vector<Vec2> fan{closed.front()};
  for (size_t i = 1; i < closed.size(); ++i) {
    // The closing point equals the first, whose clock angle is 0; it has to count as a full turn
    // or the order of angles would break.
    float angle = i + 1 == closed.size() ? 2 * kPi : clockAngle(closed[i]);
    if (angle <= end) {
      fan.push_back(closed[i]);
      continue;
    }
    Vec2 ray = clockDirection(end), from = closed[i - 1], edge = closed[i] - closed[i - 1];
    // Where the edge crosses the ray: the t at which from + edge * t is parallel to it. For a
    // quarter turn the ray is {1, 0}; from {1, -1} along {0, 2}, t is 1 / 2 and the point {1, 0}.
    float t = -cross(ray, from) / cross(ray, edge);
    fan.push_back(from + edge * t);
    break;
  }
  return fan;
}

// A radius can't pass the shorter half side: 30 in a half size of 50 by 20 becomes 20. Needs sizes
// that are not negative, or the clamp's bounds would be reversed; callers pass them through
// absolute().
float radiusWithin(Vec2 half, float radius) { return std::clamp(radius, 0.0f, std::min(half.x, half.y)); }

Vec2 absolute(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

}  // namespace

// The signs of `half` are kept: a negative x swaps left and right while the texture corners stay
// in order, which mirrors a picture.
void rect(Mesh& mesh, const Similarity& frame, Vec2 half, SDL_Color color, Uv uv) {
  int a = mesh.vertex(frame.apply({-half.x, -half.y}), color, uv.min);
  int b = mesh.vertex(frame.apply({half.x, -half.y}), color, {uv.max.x, uv.min.y});
  int c = mesh.vertex(frame.apply({half.x, half.y}), color, uv.max);
  int d = mesh.vertex(frame.apply({-half.x, half.y}), color, {uv.min.x, uv.max.y});
  mesh.triangle(a, b, c);
  mesh.triangle(a, c, d);
}

namespace {
// The rounded rectangle cut in nine pieces on a grid: the corners are quarters of the disc, the edges and
// the middle its opaque centre line. The grid lines, in the object's frame:
struct NinePieces {
  // In ascending order as long as the radius is within the half sizes; at the largest radius the
  // two inner lines of an axis meet and the middle is empty.
  float xs[4], ys[4];
  NinePieces(Vec2 half, float radius)
      : xs{-half.x, -half.x + radius, half.x - radius, half.x},
        ys{-half.y, -half.y + radius, half.y - radius, half.y} {}
};

void addPieces(Mesh& mesh, const Similarity& frame, const NinePieces& grid, SDL_Color color,
               bool cornersOnly) {
  // Both inner lines take the disc's centre, so the pieces between them stretch one line of it and
  // stay opaque.
  const float uvs[4] = {0, 0.5f, 0.5f, 1};
  int first = -1;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      int v = mesh.vertex(frame.apply({grid.xs[col], grid.ys[row]}), color, {uvs[col], uvs[row]});
      // The triangles below count on the sixteen vertices having consecutive numbers from here.
      if (first < 0) first = v;
    }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (cornersOnly && (row == 1 || col == 1)) continue;
      // The piece's top left vertex; a + 1 is to its right, a + 4 below it and a + 5 diagonally
      // opposite.
      int a = first + row * 4 + col;
      mesh.triangle(a, a + 1, a + 5);
      mesh.triangle(a, a + 5, a + 4);
    }
}

// The target pixels between two points of the object's frame, on whole pixels as a mesh for SDL's software
// renderer puts them.
SDL_Rect pixelsBetween(const Similarity& frame, Vec2 a, Vec2 b) {
  // The end points are rounded, not the size, so pieces sharing a grid line meet without gap or
  // overlap: 10.4 to 20.6 becomes 10 to 21, 11 wide.
  Vec2 p = frame.apply(a), q = frame.apply(b);
  int x0 = static_cast<int>(std::round(p.x)), y0 = static_cast<int>(std::round(p.y));
  int x1 = static_cast<int>(std::round(q.x)), y1 = static_cast<int>(std::round(q.y));
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}
}  // namespace

void roundedRect(Mesh& mesh, const Similarity& frame, Vec2 half, float radius, SDL_Color color) {
  half = absolute(half);
  radius = radiusWithin(half, radius);
  if (radius <= 0) return rect(mesh, frame, half, color, kSolid);
  addPieces(mesh, frame, NinePieces(half, radius), color, false);
}

void roundedCorners(Mesh& mesh, const Similarity& frame, Vec2 half, float radius, SDL_Color color) {
  half = absolute(half);
  radius = radiusWithin(half, radius);
  // With no radius there are no corners to add; the first rectangle of roundedMiddle() then covers
  // the whole panel.
  if (radius > 0) addPieces(mesh, frame, NinePieces(half, radius), color, true);
}

std::array<SDL_Rect, 3> roundedMiddle(const Similarity& frame, Vec2 half, float radius) {
  half = absolute(half);
  NinePieces grid(half, radiusWithin(half, radius));
  return {pixelsBetween(frame, {grid.xs[1], grid.ys[0]}, {grid.xs[2], grid.ys[3]}),
          pixelsBetween(frame, {grid.xs[0], grid.ys[1]}, {grid.xs[1], grid.ys[2]}),
          pixelsBetween(frame, {grid.xs[2], grid.ys[1]}, {grid.xs[3], grid.ys[2]})};
}

void pie(Mesh& mesh, const Similarity& frame, Vec2 half, float radius, float fraction, SDL_Color color,
         bool textured) {
  Vec2 size = absolute(half);
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // Also keeps the texture coordinates below from dividing by a zero size.
  if (fraction <= 0 || size.x <= 0 || size.y <= 0) return;
  // The frame's scale tells the outline how large its corners are in pixels, and so how many steps
  // they need.
  auto fan = sweep(outline(size, radiusWithin(size, radius), frame.scale()), fraction * 2 * kPi);
  auto uv = [&](Vec2 p) {
    return textured ? Vec2{p.x / size.x / 2 + 0.5f, p.y / size.y / 2 + 0.5f} : kSolid.min;
  };
  auto place = [&](Vec2 p) { return mesh.vertex(frame.apply(p), color, uv(p)); };
  // All triangles share the centre. A full turn closes by itself, as the outline ends on its first
  // point.
  int center = place({0, 0});
  int previous = place(fan.front());
  for (size_t i = 1; i < fan.size(); ++i) {
    int next = place(fan[i]);
    mesh.triangle(center, previous, next);
    previous = next;
  }
}

void disc(Mesh& mesh, const Similarity& frame, Vec2 center, float radius, SDL_Color color) {
  // The default texture range spans the whole disc texture, so its round picture makes the shape.
  rect(mesh, frame.after(Similarity::shiftBy(center)), {radius, radius}, color, {});
}

void square(Mesh& mesh, const Similarity& frame, Vec2 center, float half, float degrees, SDL_Color color) {
  rect(mesh, frame.after(Similarity::place(center, degrees)), {half, half}, color, kSolid);
}

void star(Mesh& mesh, const Similarity& frame, Vec2 center, float radius, float degrees, SDL_Color color) {
  // Turned about its own centre first, then placed by the frame.
  Similarity at = frame.after(Similarity::place(center, degrees));
  int middle = mesh.vertex(at.apply({0, 0}), color, kSolid.min);
  int first = -1, previous = -1;
  for (int i = 0; i < 10; ++i) {
    // Even points are the tips and odd ones the notches, a tenth of a turn apart; point 0 is
    // straight up.
    float reach = i % 2 == 0 ? radius : radius * 0.45f;
    int v = mesh.vertex(at.apply(clockDirection(static_cast<float>(i) * kPi / 5) * reach), color, kSolid.min);
    if (previous >= 0) mesh.triangle(middle, previous, v);
    if (first < 0) first = v;
    previous = v;
  }
  // Joins the last notch to the first tip, which the loop leaves open.
  mesh.triangle(middle, previous, first);
}

}  // namespace draw::shapes
