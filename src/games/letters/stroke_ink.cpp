/*
 * Draws strokes as child images of a layer and finds points along them by length. Polylines and
 * arrowheads are both built from single bars, and cutting out a part of a line rests on the same
 * walk along its length that finds one point.
 */
#include "games/letters/stroke_ink.h"

#include <cmath>
#include <numbers>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace strokeInk {

using engine::Vec2;

void segment(engine::GameObject& layer, Vec2 from, Vec2 to, float width, engine::Color color) {
  const Vec2 side = layer.rect.size;
  // Fractions count from the top-left corner, child positions from the centre. On a board of side
  // 400, (0.25, 0.5) to (0.75, 0.5) becomes (-100, 0) to (100, 0); at width 0.05 the bar is 220 by
  // 20, so its round ends are centred on the two points and neighbouring bars join without a
  // notch.
  Vec2 a{(from.x - 0.5f) * side.x, (from.y - 0.5f) * side.y}, b{(to.x - 0.5f) * side.x, (to.y - 0.5f) * side.y};
  float thick = width * side.x, along = distance(a, b);
  auto& piece = layer.AddChild("Ink");
  piece.rect.localPosition = {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  piece.rect.size = {along + thick, thick};
  piece.rect.rotation = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float>;
  auto& image = piece.AddComponent<engine::Image>();
  image.color = color;
  image.cornerRadius = thick / 2;
  image.raycastTarget = false;
}

void polyline(engine::GameObject& layer, const StrokeLine& line, float width, engine::Color color) {
  // A single point becomes a bar as long as it is thick, which is a round dot.
  if (line.size() == 1) segment(layer, line[0], line[0], width, color);
  for (size_t i = 1; i < line.size(); ++i) segment(layer, line[i - 1], line[i], width, color);
}

Vec2 pointAlong(const StrokeLine& line, float share, Vec2* direction) {
  float left = share * lengthOf(line);
  for (size_t i = 1; i < line.size(); ++i) {
    float piece = distance(line[i - 1], line[i]);
    // Repeated points have no direction, and dividing by their distance would be a division by
    // zero.
    if (piece <= 0) continue;
    if (direction) *direction = (line[i] - line[i - 1]) * (1 / piece);
    // The last piece takes whatever is left, cut to its own length, so a share above 1 ends at the
    // last point.
    if (left <= piece || i + 1 == line.size())
      return line[i - 1] + (line[i] - line[i - 1]) * (std::min(left, piece) / piece);
    left -= piece;
  }
  if (direction) *direction = {1, 0};
  return line.empty() ? Vec2{0.5f, 0.5f} : line.front();
}

StrokeLine stretch(const StrokeLine& line, float from, float to) {
  StrokeLine part{pointAlong(line, from)};
  float length = lengthOf(line), start = from * length, end = to * length, along = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    along += distance(line[i - 1], line[i]);
    // Only corners strictly inside are copied, as both ends are computed. For (0, 0), (0.4, 0),
    // (0.4, 0.4) from 0.25 to 0.75, the corner at 0.4 lies between 0.2 and 0.6 and stays.
    if (along > start && along < end) part.push_back(line[i]);
  }
  part.push_back(pointAlong(line, to));
  return part;
}

void arrowhead(engine::GameObject& layer, Vec2 tip, Vec2 direction, float size, float width,
               engine::Color color) {
  // Two barbs, each turned back 35 degrees from the way the arrow points.
  constexpr float kTurn = 35 * std::numbers::pi_v<float> / 180;
  for (float turn : {kTurn, -kTurn}) {
    // The direction is rotated by `turn` and reversed; it must be a unit vector for the barb to be
    // `size` long.
    Vec2 back{-(direction.x * std::cos(turn) - direction.y * std::sin(turn)),
              -(direction.x * std::sin(turn) + direction.y * std::cos(turn))};
    segment(layer, tip, tip + back * size, width, color);
  }
}

void clear(engine::GameObject& layer) {
  for (const auto& child : layer.children()) layer.world().Destroy(*child);
}

}  // namespace strokeInk
