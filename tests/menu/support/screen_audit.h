#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

// A window the canvas is letterboxed into: a full-HD screen, a small tablet and a wide monitor's window.
struct WindowShape {
  const char* name;
  int width, height;
};
inline constexpr WindowShape kWindowShapes[] = {
    {"16x9", 1920, 1080}, {"4x3", 1024, 768}, {"21x9", 1680, 720}};

// Draws the world as a window of that shape shows it and checks what the child sees there. Sizes are in
// canvas units (the canvas is 1920 x 1080 however large the window).
//  - Contrast: the glyphs of each text are found in a drawing of the texts alone (white on black); their
//    inner pixels, drawn without any text, are the colour behind it. Each of the text's colours, with the
//    opacity it is drawn with, stands out from that by 4.5:1 (3:1 for text drawn 60 units high or more)
//    on nine in ten of those pixels. Text on a control that cannot be pressed is not held to it.
//  - A text that something drawn later covers where a tap would land (a dialog over the screen) is not
//    read; a text painted over by something that takes no taps (a picture, a firework) is a fault.
//  - The ink of a text stays inside its box and on the screen, and keeps kTextGap from the ink of every
//    other text and from every control that does not hold it.
//  - Controls are the objects a press or a click reaches through the real hit test somewhere on their
//    rect. No two of them come closer than kControlGap unless one holds the other (a button on its card,
//    a card on its dialog), and none leaves the screen.
//  - A dialog's card (a drawn face on a screen-wide shade) keeps what it holds inside it: every picture
//    and face, and the ink of its texts; a control on it keeps kCardMargin from its edge, so none sits on
//    the card's edge.
//  - Particles (confetti, fireworks) are not drawn over a title (a text drawn 60 units high or more).
//  - Outside the canvas the letterbox stays black.
class ScreenAudit {
 public:
  static constexpr float kTextGap = 8;
  static constexpr float kControlGap = 10;
  static constexpr float kCardMargin = 24;

  explicit ScreenAudit(engine::World& world);
  ~ScreenAudit();
  ScreenAudit(const ScreenAudit&) = delete;
  ScreenAudit& operator=(const ScreenAudit&) = delete;

  // What is wrong with the frame in that window, one line each. The frame is written to `png` unless
  // that is empty.
  std::vector<std::string> faults(const WindowShape& shape, const std::string& png = "");

  // Says which objects the game moves onto the screen and off it (balloons floating through): they and
  // what they hold may cross the screen's edge, and pass behind what stays in its place; among themselves
  // they keep apart as every control does.
  std::function<bool(const engine::GameObject&)> inFlight;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
