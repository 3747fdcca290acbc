/*
 * Fits the canvas into a window at one scale with equal margins on opposite sides, and maps window
 * pixels back to canvas units counted from the canvas centre.
 */
#include <algorithm>

#include "platform/draw/scene_renderer.h"

namespace draw {

using engine::Vec2;

Viewport Viewport::fit(int width, int height) {
  float scale = std::max(
      0.0f, std::min(static_cast<float>(width) / kCanvasWidth, static_cast<float>(height) / kCanvasHeight));
  return {scale, (static_cast<float>(width) - kCanvasWidth * scale) / 2,
          (static_cast<float>(height) - kCanvasHeight * scale) / 2};
}

Vec2 Viewport::toCanvas(float px, float py) const {
  // A window without area has scale 0, which cannot be divided by.
  if (scale <= 0) return {};
  return {(px - offsetX) / scale - kCanvasWidth / 2.0f, (py - offsetY) / scale - kCanvasHeight / 2.0f};
}

}  // namespace draw
