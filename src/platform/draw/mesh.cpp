/*
 * Gathers coloured, textured triangles in memory and hands them to SDL in a single geometry call.
 * The index that vertex returns is what triangle takes, and it holds only until the next flush,
 * which empties both lists. The shared disc texture and the conversion of engine colours to bytes
 * are made here too.
 */
#include "platform/draw/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace draw {

int Mesh::vertex(engine::Vec2 pixel, SDL_Color color, engine::Vec2 uv) {
  if (wholePixels_) pixel = {std::round(pixel.x), std::round(pixel.y)};
  vertices_.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void Mesh::flush(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (!indices_.empty() &&
      SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0)
    engine::logDebug(std::string("drawing failed: ") + SDL_GetError());
  // Emptied after a failed draw as well, so that the same triangles are not sent again with the
  // next batch.
  vertices_.clear();
  indices_.clear();
}

SDL_Texture* makeDiscTexture(SDL_Renderer* renderer) {
  constexpr int kSize = 256;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const float radius = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < kSize; ++x) {
      float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
      // Alpha falls from full to nothing over the last pixel of the radius: a pixel centre 127.5
      // away gets 0.5, stored as 128.
      float coverage = std::clamp(radius - distance, 0.0f, 1.0f);
      Uint8* px = row + x * 4;
      // Clear pixels are white too, so linear filtering at the rim does not mix in black.
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<Uint8>(std::lround(coverage * 255));
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Color toSdl(engine::Color color, float alpha) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a * alpha)};
}

}  // namespace draw
