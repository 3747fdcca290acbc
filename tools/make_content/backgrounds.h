#pragma once
// The full-screen backgrounds, drawn here: two soft gradients with a few light shapes, and the farm of
// the sticker board.
#include "picture.h"

namespace content {

constexpr int background_width = 1920;
constexpr int background_height = 1080;

// `variant` 1: sky to meadow with bubbles and hills; 2: peach to lavender with circles and stars; 3: the
// farm.
Surface draw_background(int variant);

}  // namespace content
