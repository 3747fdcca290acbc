#pragma once
#include "platform/draw/picture_pixels.h"

namespace engine {
struct Sprite;
}

namespace draw {

// A glyph picture (engine::Sprite::glyph): the text in white, its shape filling most of a transparent
// square of `size` pixels, centred; with an outline only the ring around the shape. Null when no font
// opens. Drawn one at a time, from any thread, while no other text is drawn.
Surface renderGlyph(const engine::Sprite& sprite, int size);

}  // namespace draw
