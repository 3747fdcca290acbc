/*
 * Draws the same rounded panel in two ways on two equal surfaces and compares the results pixel by
 * pixel. One way is a single mesh; the other fills the middle with whole-pixel rectangles and adds
 * the corners as a smaller mesh. Both start from the same background and colour, so a difference
 * can come only from how the pieces meet.
 */
#include "platform/draw/shapes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace draw {
namespace {

struct DrawingSurface {  // a software renderer over a 400 x 300 surface
  // The renderer draws into this surface, so the surface is declared first: it is created before
  // the renderer and destroyed after it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  Uint32 at(int x, int y) const {
    // The pitch is in bytes and a pixel takes four: with a pitch of 1600, at(5, 2) reads element 2
    // * 1600 / 4 + 5 = 805.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
};

// An upright rounded panel of plain colour drawn as fills and corners looks as the one mesh of nine pieces
// does: no seam where the fills meet the corners, nothing drawn twice, at sizes that fall between pixels.
TEST(Shapes, ARoundedPanelDrawnAsFillsAndCornersLooksAsOneMesh) {
  struct Case {
    engine::Vec2 center, half;
    float radius, scale;
  };
  // In the last case the radius equals both halves, so the panel is a circle with no straight
  // sides, and rectangles of the middle may be empty.
  const Case cases[] = {{{200, 150}, {120, 80}, 30, 1},
                        {{201.3f, 149.6f}, {97.7f, 61.2f}, 22.5f, 1},
                        {{130, 90}, {150, 100}, 40, 0.667f},
                        {{180, 140}, {60, 60}, 60, 1.5f}};
  for (const Case& c : cases) {
    DrawingSurface mesh, split;
    for (DrawingSurface* t : {&mesh, &split}) {
      SDL_SetRenderDrawColor(t->renderer.get(), 30, 60, 90, 255);
      SDL_RenderClear(t->renderer.get());
    }
    Similarity frame = Similarity::about({0, 0}, c.scale, 0, c.center);
    SDL_Color color{250, 200, 100, 255};
    // A texture belongs to the renderer that made it, so the second surface needs a disc of its
    // own.
    SDL_Texture* disc = makeDiscTexture(mesh.renderer.get());
    Mesh whole(true);
    shapes::roundedRect(whole, frame, c.half, c.radius, color);
    whole.flush(mesh.renderer.get(), disc);
    SDL_Texture* splitDisc = makeDiscTexture(split.renderer.get());
    SDL_SetRenderDrawBlendMode(split.renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(split.renderer.get(), color.r, color.g, color.b, color.a);
    for (const SDL_Rect& middle : shapes::roundedMiddle(frame, c.half, c.radius))
      if (!SDL_RectEmpty(&middle)) SDL_RenderFillRect(split.renderer.get(), &middle);
    Mesh corners(true);
    shapes::roundedCorners(corners, frame, c.half, c.radius, color);
    corners.flush(split.renderer.get(), splitDisc);
    int differing = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x)
        for (int shift : {0, 8, 16}) {
          int a = static_cast<int>(mesh.at(x, y) >> shift & 255),
              b = static_cast<int>(split.at(x, y) >> shift & 255);
          // Two steps are left for rounding. An edge pixel half covered twice would stand out: red
          // goes from 30 to 140 when blended once, but to 195 when blended twice. Alpha is not
          // compared.
          if (std::abs(a - b) > 2) ++differing;
        }
    EXPECT_EQ(differing, 0) << "panel " << c.half.x << "x" << c.half.y << " at scale " << c.scale;
    SDL_DestroyTexture(disc);
    SDL_DestroyTexture(splitDisc);
  }
}

}  // namespace
}  // namespace draw
