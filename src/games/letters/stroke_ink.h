#pragma once
#include "engine/math.h"
#include "games/letters/letter_strokes.h"

namespace engine {
class GameObject;
}

// Lines drawn on the tracing board: each piece a rounded bar from one point to the next, laid under
// `layer` (a square the size of the board, centred on it). Points are fractions of the board; widths
// fractions of its side. Nothing drawn takes a touch.
namespace strokeInk {

void segment(engine::GameObject& layer, engine::Vec2 from, engine::Vec2 to, float width, engine::Color color);
void polyline(engine::GameObject& layer, const StrokeLine& line, float width, engine::Color color);
// The stretch of the line from `from` to `to`, shares of its length.
StrokeLine stretch(const StrokeLine& line, float from, float to);
// A point `share` of the way along the line, and the direction it runs there (a unit vector).
engine::Vec2 pointAlong(const StrokeLine& line, float share, engine::Vec2* direction = nullptr);
// An arrowhead at `tip` pointing along `direction`.
void arrowhead(engine::GameObject& layer, engine::Vec2 tip, engine::Vec2 direction, float size, float width,
               engine::Color color);
void clear(engine::GameObject& layer);

}  // namespace strokeInk
