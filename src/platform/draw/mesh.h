#pragma once
#include <SDL.h>

#include <vector>

#include "engine/math.h"

namespace draw {

// Triangles in target pixels, all textured from one texture, drawn with one call.
class Mesh {
 public:
  // SDL's software renderer draws an axis-aligned pair of triangles as a blit with rounded edges; on whole
  // pixels neighbouring pieces meet without a gap.
  explicit Mesh(bool wholePixels) : wholePixels_(wholePixels) {}
  int vertex(engine::Vec2 pixel, SDL_Color color, engine::Vec2 uv);
  void triangle(int a, int b, int c);
  // Draws what was added and empties the mesh.
  void flush(SDL_Renderer* renderer, SDL_Texture* texture);

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool wholePixels_;
};

// A white disc with a soft edge on a clear square. Circles and rounded corners are cut from it, and its
// centre is the plain colour of every other shape, so that all shapes share one texture.
SDL_Texture* makeDiscTexture(SDL_Renderer* renderer);

// The colour with its alpha multiplied by `alpha`, in bytes.
SDL_Color toSdl(engine::Color color, float alpha);

}  // namespace draw
