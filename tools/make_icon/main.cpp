// make_icon: draws the game's icon, a white Б in the school font on an orange rounded square, as a PNG of
// the given size.
//   make_icon FONT SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Coverage of a pixel by a square of side `size` with corners of radius `radius`, sampled 4 x 4.
float roundedSquare(int x, int y, int size, float radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4;
      float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4;
      float cx = std::fmin(std::fmax(px, radius), static_cast<float>(size) - radius);
      float cy = std::fmin(std::fmax(py, radius), static_cast<float>(size) - radius);
      inside += std::hypot(px - cx, py - cy) <= radius;
    }
  return static_cast<float>(inside) / 16;
}

Surface background(int size) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float a = roundedSquare(x, y, size, static_cast<float>(size) * 0.2f);
      // Orange, a little lighter at the top.
      float light = 1 - 0.12f * static_cast<float>(y) / static_cast<float>(size);
      pixels[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, static_cast<Uint8>(255 * light),
                                                  static_cast<Uint8>(150 * light), static_cast<Uint8>(50 * light),
                                                  static_cast<Uint8>(255 * a));
    }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[2]) < 16) {
    std::fprintf(stderr, "usage: make_icon FONT SIZE OUT.png\n");
    return 2;
  }
  int size = std::atoi(argv[2]);
  if (TTF_Init() != 0) return 1;
  TTF_Font* font = TTF_OpenFont(argv[1], size * 3 / 4);
  if (!font) {
    std::fprintf(stderr, "make_icon: cannot open %s: %s\n", argv[1], TTF_GetError());
    return 1;
  }
  Surface icon = background(size);
  Surface letter(TTF_RenderUTF8_Blended(font, "Б", SDL_Color{255, 255, 255, 255}));
  if (!letter) {
    std::fprintf(stderr, "make_icon: cannot draw the letter: %s\n", TTF_GetError());
    return 1;
  }
  SDL_Rect at{(size - letter->w) / 2, (size - letter->h) / 2, letter->w, letter->h};
  SDL_BlitSurface(letter.get(), nullptr, icon.get(), &at);
  if (IMG_SavePNG(icon.get(), argv[3]) != 0) {
    std::fprintf(stderr, "make_icon: cannot write %s: %s\n", argv[3], IMG_GetError());
    return 1;
  }
  TTF_CloseFont(font);
  TTF_Quit();
  return 0;
}
