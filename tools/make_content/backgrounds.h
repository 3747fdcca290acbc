#pragma once
// The two full-screen backgrounds: soft gradients with a few light shapes, drawn here.
#include "picture.h"

namespace content {

constexpr int background_width = 1920;
constexpr int background_height = 1080;

// `variant` 1: sky to meadow with bubbles and hills; 2: peach to lavender with circles and stars.
Surface draw_background(int variant);

}  // namespace content
