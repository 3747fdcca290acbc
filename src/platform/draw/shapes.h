#pragma once
#include <SDL.h>

#include <array>

#include "engine/math.h"
#include "platform/draw/mesh.h"
#include "platform/draw/similarity.h"

// Shapes given in an object's own frame (canvas units from its centre, x right, y down) and placed on the
// target by `frame`. All of them are cut from the disc texture (see makeDiscTexture) or, for pictures,
// from the picture's texture.
namespace draw::shapes {

// Where in a texture a quad takes its pixels from.
struct Uv {
  engine::Vec2 min{0, 0};
  engine::Vec2 max{1, 1};
};
// The opaque centre of the disc texture: plain colour.
inline constexpr Uv kSolid{{0.5f, 0.5f}, {0.5f, 0.5f}};

// The rectangle from -half to +half.
void rect(Mesh& mesh, const Similarity& frame, engine::Vec2 half, SDL_Color color, Uv uv);
// A plain rectangle with corners rounded by `radius` (soft edged).
void roundedRect(Mesh& mesh, const Similarity& frame, engine::Vec2 half, float radius, SDL_Color color);
// The same drawn in two parts, for an upright one on SDL's software renderer, where a fill of plain colour
// that covers what lies behind is many times cheaper than a blend: its four corners, and its middle (a
// column and the two strips beside it, in target pixels, meeting the corners on whole pixels; a part may be
// empty).
void roundedCorners(Mesh& mesh, const Similarity& frame, engine::Vec2 half, float radius, SDL_Color color);
std::array<SDL_Rect, 3> roundedMiddle(const Similarity& frame, engine::Vec2 half, float radius);
// The part of that rounded rectangle swept clockwise from the top by `fraction` of a turn. With `textured`
// the texture spans the rectangle, otherwise the colour is plain.
void pie(Mesh& mesh, const Similarity& frame, engine::Vec2 half, float radius, float fraction,
         SDL_Color color, bool textured);
void disc(Mesh& mesh, const Similarity& frame, engine::Vec2 center, float radius, SDL_Color color);
void square(Mesh& mesh, const Similarity& frame, engine::Vec2 center, float half, float degrees,
            SDL_Color color);
// A five-pointed star, a point upwards before turning by `degrees`.
void star(Mesh& mesh, const Similarity& frame, engine::Vec2 center, float radius, float degrees,
          SDL_Color color);

}  // namespace draw::shapes
