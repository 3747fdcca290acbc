/*
 * Paints one of three fixed scenes onto a new surface. Each scene starts with a gradient that sets
 * every pixel, opacity included, and then blends shapes over it from back to front, so the order
 * of the calls decides what hides what. The shapes work out how much of each pixel they cover and
 * pass that on as opacity, which gives smooth edges. Scattered items come from generators with
 * constant seeds, so repeated runs of one build paint the same picture.
 */
#include "backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace content {

namespace {

// Channels run from 0 to 255 but stay fractional, so that rounding happens only when a pixel is
// written.
struct Colour {
  double r, g, b;
};

// 0 gives `a` and 1 gives `b`; `t` is not clamped, so callers must keep it within that range.
Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Borrows the surface, which must outlive it. Coordinates are pixels from the top left corner with
// y growing downwards.
class Canvas {
 public:
  explicit Canvas(SDL_Surface& surface) : surface_(surface) {}

  // The pitch is the length of a row in bytes and may exceed 4 * w. Nothing is checked here:
  // callers must pass coordinates on the surface.
  std::uint8_t* pixel(int x, int y) {
    return static_cast<std::uint8_t*>(surface_.pixels) + y * surface_.pitch + 4 * x;
  }

  void blend(int x, int y, Colour c, double alpha) {
    // Shapes may hang over the border, since pixels off the surface are dropped here.
    if (x < 0 || y < 0 || x >= surface_.w || y >= surface_.h || alpha <= 0) return;
    std::uint8_t* p = pixel(x, y);
    // Moves each channel towards the colour by `alpha`: 100 towards 200 at 0.25 becomes 125. The
    // pixel's own opacity stays as the gradient left it.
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
        // The cast cuts off the fraction, so noise below 1 decides the rounding: 201.3 becomes 202
        // in about three pixels of ten and 201 in the rest, while 255 stays 255.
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
        // The rim is one pixel wide: with a radius of 7, coverage is 1 at distance 6.5, a half at
        // 7 and 0 at 7.5.
        const double edge = std::clamp(radius - distance + 0.5, 0.0, 1.0);
        // Opacity drops from full at the centre to 65% at the rim.
        blend(x, y, c, alpha * edge * (1.0 - 0.35 * distance / radius));
      }
  }

  // Five-pointed star, 4x4 samples per pixel for smooth edges.
  void star(double cx, double cy, double radius, Colour c, double alpha) {
    for (int y = static_cast<int>(cy - radius - 1); y <= cy + radius + 1; ++y)
      for (int x = static_cast<int>(cx - radius - 1); x <= cx + radius + 1; ++x) {
        int inside = 0;
        // `s % 4` is the column and `s / 4` the row of the sample, each in the middle of its
        // quarter of the pixel.
        for (int s = 0; s < 16; ++s)
          inside += in_star(x + (s % 4 + 0.5) / 4 - cx, y + (s / 4 + 0.5) / 4 - cy, radius);
        blend(x, y, c, alpha * inside / 16.0);
      }
  }

  // Any shape given by `inside(x, y)` within the box, 3x3 samples per pixel for smooth edges.
  template <typename Inside>
  void fill(double left, double top, double right, double bottom, Colour c, double alpha, Inside inside) {
    // The box only limits which pixels are visited, with a pixel to spare on each side; `inside`
    // alone decides the shape. Clipping to the surface here saves testing samples that blend would
    // drop.
    for (int y = std::max(0, static_cast<int>(top) - 1); y <= bottom + 1 && y < surface_.h; ++y)
      for (int x = std::max(0, static_cast<int>(left) - 1); x <= right + 1 && x < surface_.w; ++x) {
        int covered = 0;
        for (int s = 0; s < 9; ++s) covered += inside(x + (s % 3 + 0.5) / 3, y + (s / 3 + 0.5) / 3);
        blend(x, y, c, alpha * covered / 9.0);
      }
  }

  // Left and top belong to the rectangle, right and bottom do not, so neighbours sharing an edge
  // never claim the same sample. A left edge at 10.5 takes two of the three sample columns of
  // pixel 10.
  void rect(double left, double top, double right, double bottom, Colour c, double alpha = 1) {
    fill(left, top, right, bottom, c, alpha,
         [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; });
  }

  void ellipse(double cx, double cy, double rx, double ry, Colour c, double alpha = 1) {
    fill(cx - rx, cy - ry, cx + rx, cy + ry, c, alpha, [=](double x, double y) {
      return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
    });
  }

  // A triangle with corners a, b, c.
  void triangle(std::array<std::pair<double, double>, 3> p, Colour c, double alpha = 1) {
    // The sign of this cross product tells on which side of the line from a to b the point lies; 0
    // is on the line.
    auto side = [](std::pair<double, double> a, std::pair<double, double> b, double x, double y) {
      return (b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first);
    };
    double left = std::min({p[0].first, p[1].first, p[2].first}),
           right = std::max({p[0].first, p[1].first, p[2].first});
    double top = std::min({p[0].second, p[1].second, p[2].second});
    double bottom = std::max({p[0].second, p[1].second, p[2].second});
    fill(left, top, right, bottom, c, alpha, [=](double x, double y) {
      double d0 = side(p[0], p[1], x, y), d1 = side(p[1], p[2], x, y), d2 = side(p[2], p[0], x, y);
      // Inside means on the same side of all three edges. Accepting both signs lets the corners be
      // listed in either direction.
      return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
    });
  }

  // Fills below the curve `top(x)`.
  template <typename Top>
  void hill(Top top, Colour c, double alpha) {
    for (int x = 0; x < surface_.w; ++x) {
      const double edge = top(x);
      // Starts just above the curve to catch the partly covered pixel: for an edge at 850.3, row
      // 850 gets 0.2 of the opacity and row 851 all of it.
      for (int y = std::max(0, static_cast<int>(edge) - 1); y < surface_.h; ++y)
        blend(x, y, c, alpha * std::clamp(y - edge + 0.5, 0.0, 1.0));
    }
  }

 private:
  static bool in_star(double dx, double dy, double radius) {
    std::array<std::pair<double, double>, 10> corners;
    for (int i = 0; i < 10; ++i) {
      // Corners come every 36 degrees, tips and notches in turn; the first points straight up, as
      // y grows downwards.
      const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      const double r = i % 2 == 0 ? radius : radius * 0.45;
      corners[i] = {r * std::cos(angle), r * std::sin(angle)};
    }
    bool inside = false;
    // `j` trails `i` by one and starts at the last corner, which closes the outline.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const auto [xi, yi] = corners[i];
      const auto [xj, yj] = corners[j];
      // Counts the edges crossed by a ray to the right; an odd number means inside. The first test
      // also rules out level edges, so `yj - yi` is never 0 in the division.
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
  // The hills come after the discs and cover those that hang low. The nearer hill follows, and at
  // 0.8 opacity both let a little of what lies behind show through.
  canvas.hill([](int x) { return 850 + 60 * std::sin(x / 260.0); }, {196, 236, 178}, 0.8);
  canvas.hill([](int x) { return 930 + 45 * std::sin(x / 190.0 + 2.0); }, {176, 224, 160}, 0.8);
}

void peach_and_lavender(Canvas& canvas) {
  // Averaging the two shares makes the colour run diagonally, from the top left corner to the
  // bottom right.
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

void circle(Canvas& canvas, double x, double y, double r, Colour c) { canvas.ellipse(x, y, r, r, c); }

void cloud(Canvas& canvas, double x, double y, double size) {
  const Colour white{255, 255, 255};
  for (auto [dx, dy, r] :
       {std::array{-0.9, 0.15, 0.55}, {-0.2, -0.25, 0.75}, {0.6, 0.0, 0.6}, {1.2, 0.25, 0.4}})
    circle(canvas, x + dx * size, y + dy * size, r * size, white);
  canvas.ellipse(x + 0.1 * size, y + 0.4 * size, 1.5 * size, 0.35 * size, white);
}

void barn(Canvas& canvas) {
  const Colour wall{206, 62, 52}, roof{150, 42, 40}, trim{255, 246, 232};
  canvas.rect(170, 300, 530, 625, wall);
  canvas.triangle({{{140, 315}, {350, 165}, {560, 315}}}, roof);
  // The door painted next is 15 px smaller at the left, right and top, which leaves this as its
  // frame.
  canvas.rect(265, 450, 435, 625, trim);
  canvas.rect(280, 465, 420, 625, {176, 50, 44});
  // The X on the door.
  for (int i = 0; i < 140; ++i) {
    // Discs one pixel apart in x merge into a solid stroke, here from the top left of the door,
    // below from the top right.
    canvas.disc(280 + i, 465 + i * 160 / 140.0, 7, trim, 1);
    canvas.disc(420 - i, 465 + i * 160 / 140.0, 7, trim, 1);
  }
  circle(canvas, 350, 345, 52, trim);
  circle(canvas, 350, 345, 42, {120, 70, 50});
}

void tree(Canvas& canvas, double x, double y) {
  // `x` and `y` mark the middle of the crown; the trunk goes first so that the leaves hide its
  // top.
  canvas.rect(x - 28, y + 40, x + 28, y + 330, {128, 84, 52});
  for (auto [dx, dy, r] :
       {std::array{0.0, 0.0, 150.0}, {-110.0, 60.0, 105.0}, {115.0, 55.0, 110.0}, {0.0, -95.0, 105.0}})
    circle(canvas, x + dx, y + dy, r, {84, 170, 82});
  for (auto [dx, dy] : {std::pair{-60.0, -20.0}, {70.0, 30.0}, {-20.0, 80.0}, {90.0, -60.0}})
    circle(canvas, x + dx, y + dy, 14, {230, 60, 60});  // apples
}

void fence(Canvas& canvas, double from, double to, double y) {
  const Colour wood{236, 212, 164};
  canvas.rect(from, y + 18, to, y + 32, wood);
  canvas.rect(from, y + 52, to, y + 66, wood);
  // Pickets are 22 wide with gaps of 40. Only the left edge is held below `to`, so the last one
  // may reach past it.
  for (double x = from + 10; x < to; x += 62) {
    canvas.rect(x, y, x + 22, y + 88, wood);
    canvas.triangle({{{x, y}, {x + 11, y - 14}, {x + 22, y}}}, wood);
  }
}

void railway(Canvas& canvas, double from, double y) {
  // Sleepers first, so that the two rails run over them.
  for (double x = from; x < background_width; x += 34) canvas.rect(x, y - 4, x + 14, y + 14, {120, 86, 60});
  canvas.rect(from, y - 2, background_width, y + 3, {110, 110, 120});
  canvas.rect(from, y + 8, background_width, y + 13, {110, 110, 120});
}

// A farm to fill with stickers: a barn with a clock and a bell, a fence, an apple tree, a pond, a path and
// flowers in the meadow, a railway on the far hill, the sun and clouds in the sky.
void farm(Canvas& canvas) {
  // The sky reaches its palest at row 470 and stays there; the cap is needed because mix would run
  // past the second colour.
  canvas.gradient({140, 204, 250}, {214, 238, 255}, [](int, int y) { return std::min(1.0, y / 470.0); });
  canvas.disc(1560, 125, 105, {255, 250, 225}, 0.5);
  circle(canvas, 1560, 125, 70, {255, 214, 90});
  cloud(canvas, 470, 140, 70);
  cloud(canvas, 1380, 230, 48);
  cloud(canvas, 880, 300, 40);
  // From here the ground is built from far to near: the railway lies on this hill, and the
  // following hills may cover what is behind them.
  canvas.hill([](int x) { return 430 + 45 * std::sin(x / 330.0 + 1.0); }, {170, 218, 130}, 1);
  railway(canvas, 1240, 400);
  canvas.hill([](int x) { return 505 + 22 * std::sin(x / 240.0); }, {132, 200, 100}, 1);
  canvas.hill([](int x) { return 700 + 30 * std::sin(x / 200.0 + 2.0); }, {118, 188, 92}, 0.8);
  // The path from the barn door to the front.
  canvas.fill(300, 600, 900, background_height, {230, 205, 150}, 1, [](double x, double y) {
    // The centre bends to the right as the path nears the viewer, and the path widens: at y = 620
    // it spans 280 to 420, the width of the door, and at y = 920 it spans 335 to 565.
    double centre = 350 + (y - 620) * (y - 620) / 900.0;
    return y >= 620 && std::abs(x - centre) < 70 + (y - 620) * 0.15;
  });
  // Painted after the path, so that the wall and door, which end at 625, cover its first rows.
  barn(canvas);
  tree(canvas, 1005, 250);
  fence(canvas, 600, 1160, 540);
  canvas.ellipse(1560, 815, 360, 105, {92, 160, 220});
  canvas.ellipse(1560, 810, 330, 85, {120, 190, 240});
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const Colour petals[] = {{255, 110, 130}, {255, 220, 80}, {255, 255, 255}, {200, 140, 255}};
  for (int i = 0; i < 70; ++i) {
    double x = background_width * unit(random), y = 560 + 420 * unit(random);
    // The margin around the pond, 20 px at the sides and 15 above and below, exceeds the largest
    // flower radius of 11, so no petal touches the water. A skipped flower is not replaced, so 70
    // is an upper limit.
    if (std::abs(x - 1560) < 380 && std::abs(y - 815) < 120) continue;  // not in the pond
    circle(canvas, x, y, 7 + 4 * unit(random), petals[i % 4]);
    circle(canvas, x, y, 3, {255, 200, 60});
  }
}

}  // namespace

// 1 and 2 choose the two pastel scenes; any other value gives the farm.
Surface draw_background(int variant) {
  Surface surface = new_canvas(background_width, background_height);
  Canvas canvas(*surface);
  if (variant == 1) {
    sky_and_meadow(canvas);
  } else if (variant == 2) {
    peach_and_lavender(canvas);
  } else {
    farm(canvas);
  }
  return surface;
}

}  // namespace content
