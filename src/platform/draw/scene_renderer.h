#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace draw {

class PictureLoader;

constexpr int kCanvasWidth = 1920;
constexpr int kCanvasHeight = 1080;

// Where the canvas lies in a target of the given pixel size: scaled to fit, letterboxed, centred.
struct Viewport {
  float scale = 1;
  float offsetX = 0, offsetY = 0;
  static Viewport fit(int width, int height);
  // The canvas point (centre at 0,0, y down) under a target pixel.
  engine::Vec2 toCanvas(float px, float py) const;
};

// What of a frame is drawn. A check of what the child sees draws the parts apart: everything, everything
// but the texts (what lies behind them), and the texts alone in plain white on black (how much of each
// pixel their glyphs cover).
enum class DrawParts { All, NoTexts, TextCoverage };

// A text label as the last frame drew it, in target pixels: the bounds of its laid-out text and of its box.
struct DrawnText {
  const engine::Text* label = nullptr;
  SDL_Rect text{};
  SDL_Rect box{};
  float alpha = 1;     // its colour's opacity times what fades the objects above it
  float fontSize = 0;  // canvas units, as drawn
};

// Draws the active objects of a world, in tree order, with an SDL renderer: pictures tinted by their
// colour, radial fills, rounded panels, text with colour markup, animator poses and particle effects.
// Pictures, fonts and glyphs are loaded once and kept.
class SceneRenderer {
 public:
  // Pictures that `loader` has read are taken from it.
  SceneRenderer(SDL_Renderer* renderer, engine::World& world, PictureLoader* loader = nullptr);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // On a target that keeps its pixels (SDL's software renderer), only what changed since the last frame is
  // drawn again.
  void draw(int width, int height);
  // The next frame is drawn whole: the target lost its pixels, or a whole frame's cost is measured.
  void drawWholeNext();
  // Draws the parts; with a filter only the texts it takes.
  void draw(int width, int height, DrawParts parts, std::function<bool(const engine::Text&)> textFilter = {});
  const std::vector<DrawnText>& drawnTexts() const;
  // A cheap fingerprint of what would be drawn; equal fingerprints draw the same picture.
  uint64_t fingerprint() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether the object hides the whole canvas, so that nothing drawn before it shows: a plain opaque panel, or
// a picture drawn whole that `opaque` says has no transparent pixel, over all of the canvas, nothing on the
// way from the root fading, moving or clipping it as it stands now.
bool coversCanvas(const engine::GameObject& object, const std::function<bool(const engine::Image&)>& opaque);

// Draws one frame with SDL's software renderer and writes it as a PNG. False with `error` set on failure.
bool saveScreenshot(engine::World& world, const std::string& file, int width, int height, std::string& error);

}  // namespace draw
