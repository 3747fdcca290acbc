#include "backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace content {

namespace {

struct Colour {
  double r, g, b;
};

Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

class Canvas {
 public:
  explicit Canvas(SDL_Surface& surface) : surface_(surface) {}

  std::uint8_t* pixel(int x, int y) {
    return static_cast<std::uint8_t*>(surface_.pixels) + y * surface_.pitch + 4 * x;
  }

  void blend(int x, int y, Colour c, double alpha) {
    if (x < 0 || y < 0 || x >= surface_.w || y >= surface_.h || alpha <= 0) return;
    std::uint8_t* p = pixel(x, y);
    p[0] = static_cast<std::uint8_t>(p[0] + (c.r - p[0]) * alpha);
    p[1] = static_cast<std::uint8_t>(p[1] + (c.g - p[1]) * alpha);
    p[2] = static_cast<std::uint8_t>(p[2] + (c.b - p[2]) * alpha);
  }

  // `along(x, y)` in [0, 1] picks the place between the two colours. A little noise before
  // rounding keeps the wide, gentle gradient free of visible bands.
  template <typename Along>
  void gradient(Colour from, Colour to, Along along) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> dither(0.0, 1.0);
    for (int y = 0; y < surface_.h; ++y)
      for (int x = 0; x < surface_.w; ++x) {
        const Colour c = mix(from, to, along(x, y));
        std::uint8_t* p = pixel(x, y);
        p[0] = static_cast<std::uint8_t>(c.r + dither(random));
        p[1] = static_cast<std::uint8_t>(c.g + dither(random));
        p[2] = static_cast<std::uint8_t>(c.b + dither(random));
        p[3] = 255;
      }
  }

  // Anti-aliased disc whose opacity falls off a little towards its rim.
  void disc(double cx, double cy, double radius, Colour c, double alpha) {
    for (int y = static_cast<int>(cy - radius - 2); y <= cy + radius + 2; ++y)
      for (int x = static_cast<int>(cx - radius - 2); x <= cx + radius + 2; ++x) {
        const double distance = std::hypot(x - cx, y - cy);
        const double edge = std::clamp(radius - distance + 0.5, 0.0, 1.0);
        blend(x, y, c, alpha * edge * (1.0 - 0.35 * distance / radius));
      }
  }

  // Five-pointed star, 4x4 samples per pixel for smooth edges.
  void star(double cx, double cy, double radius, Colour c, double alpha) {
    for (int y = static_cast<int>(cy - radius - 1); y <= cy + radius + 1; ++y)
      for (int x = static_cast<int>(cx - radius - 1); x <= cx + radius + 1; ++x) {
        int inside = 0;
        for (int s = 0; s < 16; ++s)
          inside += in_star(x + (s % 4 + 0.5) / 4 - cx, y + (s / 4 + 0.5) / 4 - cy, radius);
        blend(x, y, c, alpha * inside / 16.0);
      }
  }

  // Fills below the curve `top(x)`.
  template <typename Top>
  void hill(Top top, Colour c, double alpha) {
    for (int x = 0; x < surface_.w; ++x) {
      const double edge = top(x);
      for (int y = std::max(0, static_cast<int>(edge) - 1); y < surface_.h; ++y)
        blend(x, y, c, alpha * std::clamp(y - edge + 0.5, 0.0, 1.0));
    }
  }

 private:
  static bool in_star(double dx, double dy, double radius) {
    std::array<std::pair<double, double>, 10> corners;
    for (int i = 0; i < 10; ++i) {
      const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      const double r = i % 2 == 0 ? radius : radius * 0.45;
      corners[i] = {r * std::cos(angle), r * std::sin(angle)};
    }
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const auto [xi, yi] = corners[i];
      const auto [xj, yj] = corners[j];
      if ((yi > dy) != (yj > dy) && dx < (xj - xi) * (dy - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  }

  SDL_Surface& surface_;
};

void sky_and_meadow(Canvas& canvas) {
  canvas.gradient({178, 226, 255}, {226, 248, 214}, [](int, int y) { return double(y) / background_height; });
  std::mt19937 random(21);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 14; ++i)
    canvas.disc(background_width * unit(random), background_height * 0.7 * unit(random),
                40 + 150 * unit(random), {255, 255, 255}, 0.22 + 0.2 * unit(random));
  canvas.hill([](int x) { return 850 + 60 * std::sin(x / 260.0); }, {196, 236, 178}, 0.8);
  canvas.hill([](int x) { return 930 + 45 * std::sin(x / 190.0 + 2.0); }, {176, 224, 160}, 0.8);
}

void peach_and_lavender(Canvas& canvas) {
  canvas.gradient({255, 228, 204}, {228, 218, 255}, [](int x, int y) {
    return (double(x) / background_width + double(y) / background_height) / 2;
  });
  std::mt19937 random(42);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const Colour pastels[] = {{255, 205, 225}, {255, 240, 190}, {205, 235, 255}, {255, 255, 255}};
  for (int i = 0; i < 12; ++i)
    canvas.disc(background_width * unit(random), background_height * unit(random), 50 + 130 * unit(random),
                pastels[i % 4], 0.3 + 0.2 * unit(random));
  for (int i = 0; i < 9; ++i)
    canvas.star(background_width * unit(random), background_height * unit(random), 25 + 35 * unit(random),
                {255, 255, 255}, 0.45);
}

}  // namespace

Surface draw_background(int variant) {
  Surface surface = new_canvas(background_width, background_height);
  Canvas canvas(*surface);
  if (variant == 1) {
    sky_and_meadow(canvas);
  } else {
    peach_and_lavender(canvas);
  }
  return surface;
}

}  // namespace content
