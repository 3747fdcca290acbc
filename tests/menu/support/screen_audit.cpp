/*
 * Draws the world's present frame into an off-screen software surface of a given window shape and
 * returns one line of text for each layout or legibility problem it finds. `faults` first makes
 * the evidence: the full frame, the drawing order, the drawn texts, the controls a tap can reach,
 * the frame without texts, and the ink of each readable text. The checks then compare those boxes
 * and pixels and append their lines to one list. They share the drawing order and the viewport
 * held in `Impl`, so both must be set before any of them runs. Every drawing for one shape reuses
 * the same surface, so its pixels are copied out before the next drawing.
 */
#include "menu/support/screen_audit.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "games/letters/readable_color.h"
#include "platform/draw/scene_renderer.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// An upright rectangle in canvas units.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// The origin is the middle of the screen and y grows downwards, so `top` is the smaller number.
constexpr Box kCanvas{-960, -540, 960, 540};

// Boxes that lie apart give an inverted box, not a zero one: spans 0..10 and 20..30 yield left 20
// and right 10, which `empty()` recognises.
Box intersect(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// How far apart two boxes are; below 0 when they overlap.
float gapBetween(const Box& a, const Box& b) {
  float dx = std::max(a.left - b.right, b.left - a.right);
  float dy = std::max(a.top - b.bottom, b.top - a.bottom);
  // Apart on both axes, the distance runs corner to corner: 3 and 4 give 5. Otherwise the larger
  // value counts, so boxes that overlap by 30 across and 4 down give -4, the shallower overlap.
  if (dx > 0 && dy > 0) return std::hypot(dx, dy);
  return std::max(dx, dy);
}

// How far `inner` reaches out of `outer`; 0 or less when it lies inside.
float excess(const Box& inner, const Box& outer) {
  // A negative result is the margin left on the tightest side: -5 means every side is at least 5
  // units inside. Callers also pass a box of no size to ask whether a point lies in `outer`.
  return std::max({outer.left - inner.left, outer.top - inner.top, inner.right - outer.right,
                   inner.bottom - outer.bottom});
}

// Nothing that takes taps is turned, so the upright bounds are the rect.
Box boxOf(const engine::WorldRect& r) {
  // The size can be negative, and without the absolute value the edges would swap and the box
  // would count as empty.
  Vec2 half{std::fabs(r.size.x) / 2, std::fabs(r.size.y) / 2};
  return {r.center.x - half.x, r.center.y - half.y, r.center.x + half.x, r.center.y + half.y};
}

Box toCanvas(const SDL_Rect& r, const draw::Viewport& view) {
  Vec2 a = view.toCanvas(static_cast<float>(r.x), static_cast<float>(r.y));
  Vec2 b = view.toCanvas(static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h));
  return {a.x, a.y, b.x, b.y};
}

// Strict: an object does not hold itself. `related` adds that case, and siblings are not related.
bool holds(const GameObject& ancestor, const GameObject& object) {
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

bool related(const GameObject& a, const GameObject& b) { return &a == &b || holds(a, b) || holds(b, a); }

// The parent's name is added only when the parent has a parent of its own, so the child of a root
// object goes by its bare name.
std::string nameOf(const GameObject& o) {
  return o.parent() && o.parent()->parent() ? o.parent()->name + "/" + o.name : o.name;
}

// Line breaks become spaces so that a fault stays on one line.
std::string textName(const engine::Text& label) {
  std::string shown = label.text.substr(0, 40);
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return nameOf(label.gameObject()) + " \"" + shown + "\"";
}

std::string number(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

std::string ratio(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f:1", static_cast<double>(value));
  return text;
}

std::string colourName(SDL_Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

std::string colourName(engine::Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return colourName(SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255});
}

bool takesTaps(const GameObject& o) {
  for (auto& c : o.components())
    if (c->isActiveAndEnabled() && (dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
                                    dynamic_cast<engine::IPointerDownHandler*>(c.get())))
      return true;
  return false;
}

// The part of the canvas where the object can show: its scroll views cut it off.
Box shownArea(const GameObject& o) {
  // Starts practically unbounded, so an object under no scroll view is not cut at all. Nested
  // scroll views narrow the area one after another, and a scroll view on the object itself does
  // not count.
  Box area{-1e6f, -1e6f, 1e6f, 1e6f};
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (auto* scroll = p->GetComponent<engine::ScrollView>(); scroll && scroll->enabled())
      area = intersect(area, boxOf(p->worldRect()));
  return area;
}

// Looks at the object and all its ancestors, so a caption nested deep in a switched-off button
// counts as well.
bool onDisabledControl(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* button = p->GetComponent<engine::Button>();
        button && button->enabled() && !button->interactable)
      return true;
  return false;
}

}  // namespace

// A drawn window, its pixels in memory order R, G, B, A. Outside the anonymous namespace, as the audit's
// Impl holds two.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Uint8> bytes;
  SDL_Color at(int x, int y) const {
    // The rows are packed without padding: in a window 100 wide, pixel (3, 2) starts at byte (200
    // + 3) * 4 = 812.
    const Uint8* p = &bytes[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

namespace {

engine::Color toColor(SDL_Color c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

// Ordinary alpha blending on an opaque ground: white at alpha 0.5 over black gives 0.5 in each
// channel.
engine::Color over(engine::Color top, float alpha, engine::Color under) {
  return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
          top.b * alpha + under.b * (1 - alpha), 1};
}

// The largest difference in any one channel, from 0 to 1, so a change of hue at equal brightness
// still counts.
float distance(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// A control the child can reach: a press or a click on some point of its rect gets to it. Its box is
// the part of its rect that its scroll views show.
struct Control {
  GameObject* object;
  Box box;
};

// A text as drawn, with what was found of it in the pixels.
struct Seen {
  draw::DrawnText drawn;
  SDL_Rect pixelArea{};  // where its glyphs may lie, in the window's pixels
  bool read = true;      // false when something in front of it takes the taps there
  // Set by `findTexts` once a pixel reaches `kInk`. Until then `ink` is an empty box at the
  // origin, so a check has to look at this flag before it uses `ink`.
  bool inked = false;
  Box ink;
  std::vector<int> inner;  // a sample of its glyphs' inner pixels (index into the window)
};

constexpr int kMostSamples = 600;
// Coverage out of 255. From half cover a pixel counts towards the glyph's extent; from about 90%
// it is almost pure text colour, with little of the background mixed in, and can be compared by
// colour.
constexpr Uint8 kInk = 128, kInner = 230;

}  // namespace

struct ScreenAudit::Impl {
  // The order of the members matters: they are destroyed from the last to the first, so the scene
  // goes before the renderer it draws with, and the renderer before the surface it draws into.
  struct Target {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<draw::SceneRenderer> scene;
  };

  explicit Impl(engine::World& w) : world(w) {}
  // One ancestor in flight is enough, so the parts of a moving object are excused with it. With no
  // `inFlight` function set, nothing is excused.
  bool mayLeaveTheScreen(const GameObject& o) const {
    for (const GameObject* p = &o; p && inFlight; p = p->parent())
      if (inFlight(*p)) return true;
    return false;
  }
  Target& target(const WindowShape& shape);
  void draw(Target& t, const WindowShape& shape, draw::DrawParts parts,
            std::function<bool(const engine::Text&)> filter = {});
  static void copy(const Target& t, Pixels& into);
  std::vector<Control> controls();
  bool inSight(const GameObject& label, const Box& area);
  void findTexts(Target& t, const WindowShape& shape, std::vector<Seen>& texts);
  void checkContrast(const Seen& text, const Pixels& full, const Pixels& behind,
                     std::vector<std::string>& out);
  void checkTextPlaces(const std::vector<Seen>& texts, const std::vector<Control>& controls,
                       std::vector<std::string>& out);
  void checkControls(const std::vector<Control>& controls, std::vector<std::string>& out);
  void checkLetterbox(const Pixels& full, const WindowShape& shape, std::vector<std::string>& out);
  std::vector<const GameObject*> dialogCards();
  void checkRows(const std::vector<Seen>& texts, const std::vector<Control>& controls,
                 std::vector<std::string>& out);
  void checkTextsOnControls(const std::vector<Seen>& texts, std::vector<std::string>& out);
  void checkCovers(std::vector<std::string>& out);
  void checkSlivers(const std::vector<Seen>& texts, std::vector<std::string>& out);
  void checkFacesInside(const GameObject& holder, std::vector<std::string>& out);
  void checkCards(const std::vector<Seen>& texts, const std::vector<Control>& controls,
                  std::vector<std::string>& out);
  void checkParticles(const std::vector<Seen>& texts, std::vector<std::string>& out);

  engine::World& world;
  std::map<std::pair<int, int>, Target> targets;
  // A larger number is drawn later and so lies in front. The numbers hold for one call of
  // `faults`, which rebuilds them.
  std::unordered_map<const GameObject*, int> order;  // drawing order
  draw::Viewport view;                               // of the window being checked
  std::function<bool(const GameObject&)> inFlight;
  Pixels full, behind;  // the frame, and the frame without its texts
};

ScreenAudit::Impl::Target& ScreenAudit::Impl::target(const WindowShape& shape) {
  // One target is kept per window size and reused by later audits. An entry without a scene is
  // new; the surface has to be made first, as the renderer draws into it. RGBA32 means R, G, B, A
  // in memory on any byte order, which `Pixels` relies on.
  Target& t = targets[{shape.width, shape.height}];
  if (!t.scene) {
    t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 32, SDL_PIXELFORMAT_RGBA32));
    t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
    t.scene = std::make_unique<draw::SceneRenderer>(t.renderer.get(), world);
  }
  return t;
}

void ScreenAudit::Impl::draw(Target& t, const WindowShape& shape, draw::DrawParts parts,
                             std::function<bool(const engine::Text&)> filter) {
  t.scene->draw(shape.width, shape.height, parts, std::move(filter));
  // SDL may queue drawing commands. Presenting flushes them, so that the surface holds the whole
  // picture when its pixels are read.
  SDL_RenderPresent(t.renderer.get());
}

void ScreenAudit::Impl::copy(const Target& t, Pixels& into) {
  const SDL_Surface* s = t.surface.get();
  into.width = s->w;
  into.height = s->h;
  into.bytes.resize(static_cast<size_t>(s->w) * s->h * 4);
  // Copied row by row, because a surface's pitch may be larger than four bytes per pixel times its
  // width.
  for (int y = 0; y < s->h; ++y)
    std::copy_n(static_cast<const Uint8*>(s->pixels) + y * s->pitch, s->w * 4,
                &into.bytes[static_cast<size_t>(y) * s->w * 4]);
}

// The centre first, which is where most controls are reached, then a grid over the rect.
std::vector<Control> ScreenAudit::Impl::controls() {
  std::vector<Control> out;
  engine::Input& input = world.input();
  world.forEachActive([&](GameObject& o) {
    if (!takesTaps(o)) return;
    // Cut to the visible part first, so the points tried below never fall where a scroll view
    // hides the control.
    Box box = intersect(boxOf(o.worldRect()), shownArea(o));
    auto reaches = [&](float fx, float fy) {
      Vec2 p{box.left + (box.right - box.left) * fx, box.top + (box.bottom - box.top) * fy};
      // The hit test must return this very object. A control wholly covered by a dialog is
      // therefore not listed, and the checks on controls leave it alone.
      return excess({p.x, p.y, p.x, p.y}, kCanvas) <= 0 && input.receiverAt(p) == &o;
    };
    bool reached = reaches(0.5f, 0.5f);
    // The grid stands at 0.1, 0.5 and 0.9 of each side: i = 5 gives column 2 and row 1, so the
    // point (0.9, 0.5). It lets a control count whose centre is covered but whose edge can still
    // be pressed.
    for (int i = 0; i < 9 && !reached; ++i) reached = reaches(0.1f + 0.4f * (i % 3), 0.1f + 0.4f * (i / 3));
    if (reached) out.push_back({&o, box});
  });
  return out;
}

// Somewhere on the text, what takes a tap is the text's own control or lies under the text: no dialog
// or panel that takes taps covers it all.
bool ScreenAudit::Impl::inSight(const GameObject& label, const Box& area) {
  // Nine points at 0.2, 0.5 and 0.8 of each side, and one good point is enough. Points off the
  // canvas are passed over, so a text lying wholly outside is not in sight. The drawing order must
  // already be filled in.
  for (int i = 0; i < 9; ++i) {
    Vec2 p{area.left + (area.right - area.left) * (0.2f + 0.3f * (i % 3)),
           area.top + (area.bottom - area.top) * (0.2f + 0.3f * (i / 3))};
    if (excess({p.x, p.y, p.x, p.y}, kCanvas) > 0) continue;
    GameObject* top = world.input().raycast(p);
    if (!top || related(*top, label) || order[top] < order[&label]) return true;
  }
  return false;
}

// Finds each text's glyphs in drawings of the texts alone, as many texts at a time as lie apart.
void ScreenAudit::Impl::findTexts(Target& t, const WindowShape& shape, std::vector<Seen>& texts) {
  SDL_Rect window{0, 0, shape.width, shape.height};
  std::vector<std::vector<size_t>> groups;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i].read) continue;
    SDL_Rect& a = texts[i].pixelArea;
    // Two pixels of margin take in glyph edges that spill over the laid-out rectangle. The result
    // is clipped to the window, as the scan below reads the surface without further bounds checks.
    // A text with nothing left in the window joins no group and stays without ink.
    a = {a.x - 2, a.y - 2, a.w + 4, a.h + 4};
    if (!SDL_IntersectRect(&a, &window, &a)) continue;
    auto apart = [&](const std::vector<size_t>& group) {
      return std::none_of(group.begin(), group.end(),
                          [&](size_t k) { return SDL_HasIntersection(&texts[k].pixelArea, &a); });
    };
    // Each text goes into the first group in which it meets no other, so every inked pixel in its
    // area is its own. If A and B overlap and C lies apart, the groups are {A, C} and {B}: two
    // drawings instead of three.
    auto it = std::find_if(groups.begin(), groups.end(), apart);
    if (it == groups.end()) it = groups.emplace(groups.end());
    it->push_back(i);
  }
  for (const auto& group : groups) {
    std::unordered_set<const engine::Text*> labels;
    for (size_t k : group) labels.insert(texts[k].drawn.label);
    draw(t, shape, draw::DrawParts::TextCoverage,
         [&](const engine::Text& l) { return labels.count(&l) > 0; });
    const SDL_Surface& coverage = *t.surface;
    for (size_t k : group) {
      Seen& seen = texts[k];
      const SDL_Rect& a = seen.pixelArea;
      // The extent starts inverted, with the left edge past the right one, so that the first inked
      // pixel sets all four sides. If none is found, `right` stays below `inkPixels.x` and the
      // text is skipped as not inked.
      SDL_Rect inkPixels{a.x + a.w, a.y + a.h, 0, 0};
      int right = a.x - 1, bottom = a.y - 1;
      std::vector<int> inner, inked;
      for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) {
          Uint8 c = static_cast<const Uint8*>(coverage.pixels)[y * coverage.pitch + x * 4];
          if (c < kInk) continue;
          inkPixels.x = std::min(inkPixels.x, x);
          inkPixels.y = std::min(inkPixels.y, y);
          right = std::max(right, x);
          bottom = std::max(bottom, y);
          (c >= kInner ? inner : inked).push_back(y * shape.width + x);
        }
      if (right < inkPixels.x) continue;
      seen.inked = true;
      // Both ends are inclusive, hence the one added: columns 10 to 14 are 5 pixels wide.
      inkPixels.w = right - inkPixels.x + 1;
      inkPixels.h = bottom - inkPixels.y + 1;
      seen.ink = toCanvas(inkPixels, view);
      if (inner.empty()) inner = std::move(inked);  // strokes too thin for a pixel of full cover
      // Thins large texts evenly. The step is rounded down, so `kMostSamples` is a goal and not a
      // strict cap: 1199 pixels give step 1 and are all kept, 1200 give step 2 and leave 600.
      size_t step = std::max<size_t>(1, inner.size() / kMostSamples);
      for (size_t i = 0; i < inner.size(); i += step) seen.inner.push_back(inner[i]);
    }
  }
}

// Contrast is worked out from the text's colour blended over the text-less frame, not read from
// the full frame. Something drawn over the text therefore does not spoil the contrast figure; it
// shows up in `painted` instead, where the full frame is compared with the expected colours.
void ScreenAudit::Impl::checkContrast(const Seen& text, const Pixels& full, const Pixels& behind,
                                      std::vector<std::string>& out) {
  const engine::Text& label = *text.drawn.label;
  if (text.inner.empty() || onDisabledControl(label.gameObject())) return;
  engine::Color base{label.color.r, label.color.g, label.color.b, 1};
  auto spans = label.richText ? engine::parseColorMarkup(label.text, base)
                              : std::vector<engine::TextSpan>{{label.text, base}};
  // The size is judged in the units of `fontSize`, and 60 itself already counts as large. The two
  // levels are the familiar WCAG AA ones for large and normal text.
  float needed = text.drawn.fontSize >= 60 ? 3.0f : 4.5f;
  auto pixel = [](const Pixels& p, int i) { return p.at(i % p.width, i / p.width); };
  // How far each pixel is from the nearest of the text's colours.
  std::vector<float> painted(text.inner.size(), 1);
  std::set<std::tuple<float, float, float, float>> checked;
  for (const auto& span : spans) {
    if (span.text.find_first_not_of(" \n\t") == std::string::npos) continue;
    // A colour that several spans share is judged once, so it gives one complaint at most.
    if (!checked.insert({span.color.r, span.color.g, span.color.b, span.color.a}).second) continue;
    float alpha = text.drawn.alpha * span.color.a;
    std::vector<std::pair<float, SDL_Color>> ratios;
    // Nothing tells which span a pixel belongs to, so each colour is tried on every sample.
    // `painted` keeps the best match, and a pixel counts as hidden only when it fits none of the
    // colours.
    for (size_t k = 0; k < text.inner.size(); ++k) {
      SDL_Color back = pixel(behind, text.inner[k]);
      engine::Color shown = over(span.color, alpha, toColor(back));
      ratios.push_back({contrastRatio(shown, toColor(back)), back});
      painted[k] = std::min(painted[k], distance(shown, toColor(pixel(full, text.inner[k]))));
    }
    std::sort(ratios.begin(), ratios.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Judged at the tenth part from the bottom, so a few bad pixels do not fail a text. With 600
    // samples this is index 60: at least 61 must fall short before it is reported.
    const auto& tenth = ratios[ratios.size() / 10];
    if (tenth.first < needed)
      out.push_back(textName(label) + ": contrast " + ratio(tenth.first) + " of " + colourName(span.color) +
                    " on " + colourName(tenth.second) + ", needs " + ratio(needed));
  }
  // A sample counts as hidden when some channel is off by more than 0.19, about 48 of 255, which
  // leaves room for soft glyph edges. More than a quarter must be hidden: of 600 samples, 150 pass
  // and 151 are reported.
  size_t covered = std::count_if(painted.begin(), painted.end(), [](float d) { return d > 0.19f; });
  if (covered * 4 > painted.size())
    out.push_back(textName(label) + ": something drawn over it hides " +
                  number(100.0f * covered / painted.size()) + "% of its glyphs");
}

void ScreenAudit::Impl::checkTextPlaces(const std::vector<Seen>& texts, const std::vector<Control>& controls,
                                        std::vector<std::string>& out) {
  for (size_t i = 0; i < texts.size(); ++i) {
    const Seen& a = texts[i];
    if (!a.read || !a.inked) continue;
    const engine::Text& label = *a.drawn.label;
    const GameObject& object = label.gameObject();
    // Allows 2 units plus the size of one window pixel, as ink is only known to whole pixels. At
    // scale 0.5 a pixel is 2 units, so the limit is 4.
    if (float e = excess(a.ink, toCanvas(a.drawn.box, view)); e > 2 + 1 / view.scale)
      out.push_back(textName(label) + " runs " + number(e) + " units out of its box");
    // Cut by the edge of the screen: its glyphs reach the edge, and the text goes on beyond.
    Box laid = intersect(toCanvas(a.drawn.text, view), shownArea(object));
    // Both parts are needed. A layout box may reach past the edge while its glyphs end well
    // inside, and glyphs may stand near the edge without being cut. Ink ending at 959 has an
    // excess of -1 and so counts as reaching the edge.
    if (excess(laid, kCanvas) > 1 && excess(a.ink, kCanvas) > -2 && !mayLeaveTheScreen(object))
      out.push_back(textName(label) + " runs off the screen");
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Seen& b = texts[j];
      if (!b.read || !b.inked) continue;
      if (float gap = gapBetween(a.ink, b.ink); gap < kTextGap)
        out.push_back(textName(label) + (gap < 0 ? " overlaps " : " touches ") + textName(*b.drawn.label));
    }
    for (const Control& c : controls) {
      // A text is not compared with its own control. If only one of the two is in flight they
      // merely pass each other; if both are, they are still compared.
      if (related(*c.object, object) || mayLeaveTheScreen(*c.object) != mayLeaveTheScreen(object)) continue;
      // A text may lie on a control that is not its ancestor, but only when all its ink is inside
      // and it is drawn later. Ink partly over the edge is reported.
      bool onIt = excess(a.ink, c.box) <= 0 && order[c.object] < order[&object];
      if (float gap = gapBetween(a.ink, c.box); !onIt && gap < kTextGap)
        out.push_back(textName(label) + (gap < 0 ? " overlaps " : " touches ") + nameOf(*c.object));
    }
  }
}

void ScreenAudit::Impl::checkControls(const std::vector<Control>& controls, std::vector<std::string>& out) {
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& a = controls[i];
    if (float off = excess(a.box, kCanvas); off > 1 && !mayLeaveTheScreen(*a.object))
      out.push_back(nameOf(*a.object) + " runs " + number(off) + " units off the screen");
    // Starting at i + 1 names each pair once.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Control& b = controls[j];
      if (related(*a.object, *b.object) || mayLeaveTheScreen(*a.object) != mayLeaveTheScreen(*b.object))
        continue;
      float gap = gapBetween(a.box, b.box);
      if (gap < kControlGap)
        out.push_back(nameOf(*a.object) + (gap < 0 ? " overlaps " : " touches ") + nameOf(*b.object) +
                      (gap < 0 ? "" : " (" + number(gap) + " units apart)"));
    }
  }
}

void ScreenAudit::Impl::checkLetterbox(const Pixels& full, const WindowShape& shape,
                                       std::vector<std::string>& out) {
  draw::Viewport view = draw::Viewport::fit(shape.width, shape.height);
  SDL_Rect canvas{static_cast<int>(std::lround(view.offsetX)), static_cast<int>(std::lround(view.offsetY)),
                  static_cast<int>(std::lround(draw::kCanvasWidth * view.scale)),
                  static_cast<int>(std::lround(draw::kCanvasHeight * view.scale))};
  for (int y = 0; y < full.height; ++y)
    for (int x = 0; x < full.width; ++x) {
      SDL_Point p{x, y};
      if (SDL_PointInRect(&p, &canvas)) {
        // Jumps over the canvas to its last column, and the loop's step then enters the right-hand
        // bar. With the canvas at x = 100 and 800 wide, x goes from 100 to 899 and on to 900.
        x = canvas.x + canvas.w - 1;
        continue;
      }
      SDL_Color c = full.at(x, y);
      // The bars must be pure black. Only the first stray pixel is reported, as one overflow would
      // otherwise give thousands of lines.
      if (c.r || c.g || c.b) {
        out.push_back("drawn outside the canvas at pixel " + std::to_string(x) + "," + std::to_string(y));
        return;
      }
    }
}

namespace {

// A drawn face that holds other things and is smaller than the screen: a card or a button.
bool isCard(const GameObject& o) {
  auto* image = o.GetComponent<engine::Image>();
  if (!image || !image->enabled() || (!image->drawPanel && !image->sprite) || image->color.a < 0.5f) return false;
  Box box = boxOf(o.worldRect());
  // Falling short of the canvas on one side is enough, so a strip across the full width still
  // counts as a card.
  return box.right - box.left < kCanvas.right - kCanvas.left - 1 || box.bottom - box.top < kCanvas.bottom - kCanvas.top - 1;
}

// What an object draws of itself: a face or a picture.
bool drawsAFace(const GameObject& o) {
  auto* image = o.GetComponent<engine::Image>();
  return image && image->enabled() && (image->drawPanel || image->sprite) && image->color.a >= 0.05f;
}

// A dialog: a screen-wide shade that takes taps, with a card on it.
bool isShade(const GameObject& o) {
  auto* image = o.GetComponent<engine::Image>();
  if (!image || !image->enabled() || !image->raycastTarget) return false;
  // The alpha limits tell a shade from its neighbours: at 0.95 and above the panel is a screen of
  // its own, and at 0.05 and below it can hardly be seen.
  Box box = boxOf(o.worldRect());
  return box.right - box.left >= kCanvas.right - kCanvas.left - 1 && box.bottom - box.top >= kCanvas.bottom - kCanvas.top - 1 &&
         image->color.a > 0.05f && image->color.a < 0.95f;
}

}  // namespace

// The cards of the dialogs on screen.
std::vector<const GameObject*> ScreenAudit::Impl::dialogCards() {
  std::vector<const GameObject*> cards;
  world.forEachActive([&](GameObject& o) {
    // Only a direct child of the shade counts as its card. A card wrapped in another object is not
    // found, and the dialog checks then skip it.
    if (o.parent() && isShade(*o.parent()) && isCard(o)) cards.push_back(&o);
  });
  return cards;
}

// The pictures and faces that a card or a button holds stay inside it.
void ScreenAudit::Impl::checkFacesInside(const GameObject& holder, std::vector<std::string>& out) {
  Box box = intersect(boxOf(holder.worldRect()), shownArea(holder));
  world.forEachActive([&](GameObject& o) {
    if (!holds(holder, o) || !drawsAFace(o) || mayLeaveTheScreen(o)) return;
    // Both boxes are cut by their scroll views first, so a picture that is partly scrolled out of
    // view does not count as sticking out.
    if (float e = excess(intersect(boxOf(o.worldRect()), shownArea(o)), box); e > 1)
      out.push_back(nameOf(o) + " sticks " + number(e) + " units out of " + nameOf(holder));
  });
}

void ScreenAudit::Impl::checkCards(const std::vector<Seen>& texts, const std::vector<Control>& controls,
                                   std::vector<std::string>& out) {
  for (const Control& c : controls)
    if (isCard(*c.object) && !mayLeaveTheScreen(*c.object)) checkFacesInside(*c.object, out);
  for (const GameObject* card : dialogCards()) {
    Box cardBox = boxOf(card->worldRect());
    checkFacesInside(*card, out);
    for (const Seen& t : texts)
      if (t.read && t.inked && holds(*card, t.drawn.label->gameObject()))
        if (float e = excess(t.ink, cardBox); e > 1)
          out.push_back(textName(*t.drawn.label) + " runs " + number(e) + " units out of " + nameOf(*card));
    for (const Control& c : controls)
      if (holds(*card, *c.object))
        if (float e = excess(c.box, cardBox); e > -kCardMargin)
          out.push_back(nameOf(*c.object) + (e > 0 ? " sticks out of " : " sits on the edge of ") +
                        nameOf(*card) + " (" + number(-e) + " units inside)");
  }
}

// Buttons of one size side by side in a row put their captions at one height.
void ScreenAudit::Impl::checkRows(const std::vector<Seen>& texts, const std::vector<Control>& controls,
                                  std::vector<std::string>& out) {
  // The offset of the first text that is a direct child of the control, below the centre when
  // positive. It uses the layout box and not the ink, so letters with tails do not shift it. A
  // control without such a text gives nothing, and its pairs are skipped.
  auto captionOffset = [&](const GameObject& control) -> std::optional<float> {
    for (const Seen& t : texts)
      if (t.drawn.label->gameObject().parent() == &control)
        return toCanvas(t.drawn.box, view).centre().y - boxOf(control.worldRect()).centre().y;
    return std::nullopt;
  };
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const GameObject &a = *controls[i].object, &b = *controls[j].object;
      Box ba = boxOf(a.worldRect()), bb = boxOf(b.worldRect());
      bool alike = a.parent() == b.parent() && std::fabs(ba.centre().y - bb.centre().y) < 1 &&
                   std::fabs((ba.right - ba.left) - (bb.right - bb.left)) < 1 &&
                   std::fabs((ba.bottom - ba.top) - (bb.bottom - bb.top)) < 1;
      if (!alike) continue;
      auto oa = captionOffset(a), ob = captionOffset(b);
      // As y grows downwards, the smaller offset is the higher caption: -10 beside 0 reads as 10
      // units higher.
      if (oa && ob && std::fabs(*oa - *ob) > 4)
        out.push_back("the caption of " + nameOf(a) + " stands " + number(std::fabs(*oa - *ob)) + " units " +
                      (*oa < *ob ? "higher" : "lower") + " than that of " + nameOf(b) + " beside it");
    }
}

// A text on a button keeps apart from the button's pictures and faces that do not lie under it.
void ScreenAudit::Impl::checkTextsOnControls(const std::vector<Seen>& texts, std::vector<std::string>& out) {
  for (const Seen& t : texts) {
    if (!t.read || !t.inked) continue;
    const GameObject& label = t.drawn.label->gameObject();
    const GameObject* control = label.parent();
    while (control && !takesTaps(*control)) control = control->parent();
    if (!control || mayLeaveTheScreen(label)) continue;
    // What the text lies on covers what was drawn before it.
    const GameObject* ground = label.parent();
    // Climbs to the nearest ancestor whose drawn face holds all of the ink, and ends at the
    // control if there is none. The walk cannot run past the control, which was found among the
    // same ancestors.
    while (ground != control && !(drawsAFace(*ground) && excess(t.ink, boxOf(ground->worldRect())) <= 0))
      ground = ground->parent();
    world.forEachActive([&](GameObject& o) {
      if (&o == control || !holds(*control, o) || related(o, label) || !drawsAFace(o)) return;
      // Faces drawn before that ground are hidden behind it where the text stands, so they cannot
      // disturb the text.
      if (ground != control && order[&o] < order[ground]) return;
      Box face = boxOf(o.worldRect());
      if (excess(t.ink, face) <= 0) return;  // it lies on it
      if (float gap = gapBetween(t.ink, face); gap < kTextGap)
        out.push_back(textName(*t.drawn.label) + (gap < 0 ? " overlaps " : " touches ") + nameOf(o));
    });
  }
}

// A scratch cover not yet rubbed shows there is something under it: beside its ground colour (the most
// common one), something stands out from it clearly.
void ScreenAudit::Impl::checkCovers(std::vector<std::string>& out) {
  world.forEachActive([&](GameObject& o) {
    auto* card = o.GetComponent<engine::ScratchCard>();
    // Once any of it has been rubbed off, the cover is no longer judged.
    if (!card || card->erasedShare() > 0) return;
    Box box = intersect(boxOf(o.worldRect()), kCanvas);
    if (box.empty()) return;
    std::vector<SDL_Color> seen;
    // From canvas units, with the origin in the middle, to window pixels: at scale 0.5, x = -960
    // lands on `offsetX` and x = 0 on `offsetX` + 480.
    auto pixel = [&](float x, float y) {
      return Vec2{view.offsetX + (x + draw::kCanvasWidth / 2.0f) * view.scale,
                  view.offsetY + (y + draw::kCanvasHeight / 2.0f) * view.scale};
    };
    Vec2 from = pixel(box.left, box.top), to = pixel(box.right, box.bottom);
    for (int y = static_cast<int>(from.y) + 1; y < static_cast<int>(to.y) - 1; y += 3)
      for (int x = static_cast<int>(from.x) + 1; x < static_cast<int>(to.x) - 1; x += 3)
        seen.push_back(full.at(x, y));
    std::map<int, int> buckets;
    // Eight levels per channel, packed as three base-8 digits, so near shades fall together. The
    // colour (200, 100, 40) has the levels 6, 3 and 1 and goes to 6 * 64 + 3 * 8 + 1 = 409.
    for (SDL_Color c : seen) ++buckets[(c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32];
    int ground = std::max_element(buckets.begin(), buckets.end(), [](auto& a, auto& b) {
                   return a.second < b.second;
                 })->first;
    // Unpacks the digits and takes the middle of each level: 409 gives back 6, 3 and 1, and so the
    // colour (208, 112, 48).
    engine::Color groundColour{((ground / 64) * 32 + 16) / 255.0f, ((ground / 8 % 8) * 32 + 16) / 255.0f,
                               ((ground % 8) * 32 + 16) / 255.0f, 1};
    size_t standing = std::count_if(seen.begin(), seen.end(),
                                    [&](SDL_Color c) { return distance(toColor(c), groundColour) > 0.3f; });
    // At least one sample in a hundred must stand out: of 5000 samples, 50 will do and 49 are
    // reported.
    if (!seen.empty() && standing * 100 < seen.size())
      out.push_back(nameOf(o) + " is a plain cover: nothing on it says there is something to rub free");
  });
}

// A dialog's card so large that what lies under it peeks out in the strip between it and the screen's
// edge, cut in two (a row of letters showing its lower half under the card).
void ScreenAudit::Impl::checkSlivers(const std::vector<Seen>& texts, std::vector<std::string>& out) {
  for (const GameObject* card : dialogCards()) {
    Box c = boxOf(card->worldRect());
    // The screen the dialog lies over: the last opaque screen-wide panel drawn before it.
    int screen = -1;
    world.forEachActive([&](GameObject& o) {
      auto* image = o.GetComponent<engine::Image>();
      Box box = boxOf(o.worldRect());
      // The shade is the card's parent, so only panels drawn before it can be the screen
      // underneath. If there is none, `screen` stays at -1 and no text is ruled out as lying too
      // far back.
      if (order[&o] < order[card->parent()] && image && image->enabled() && image->color.a > 0.95f &&
          excess(kCanvas, box) <= 0)
        screen = std::max(screen, order[&o]);
    });
    for (const Seen& t : texts) {
      int at = order[&t.drawn.label->gameObject()];
      // Leaves out texts drawn after the card, such as its own, and those of screens that the
      // opaque panel already hides.
      if (at > order[card] || at < screen) continue;
      // A text under the shade is not read: the middle of its line stands for its ink.
      Box ink = t.ink;
      if (!t.inked) {
        ink = toCanvas(t.drawn.text, view);
        // Takes a fifth off the top and the bottom, so a line box 50 high counts as 30 of ink.
        float trim = (ink.bottom - ink.top) * 0.2f;
        ink = {ink.left, ink.top + trim, ink.right, ink.bottom - trim};
      }
      if (intersect(ink, c).empty()) continue;
      // The strip beside the card is too thin for a line of it: a cut sliver of the screen shows.
      float height = ink.bottom - ink.top;
      bool below = ink.bottom > c.bottom + kTextGap && kCanvas.bottom - c.bottom < height;
      bool above = ink.top < c.top - kTextGap && c.top - kCanvas.top < height;
      bool left = ink.left < c.left - kTextGap && c.left - kCanvas.left < height;
      bool right = ink.right > c.right + kTextGap && kCanvas.right - c.right < height;
      if (below || above || left || right)
        out.push_back(textName(*t.drawn.label) + " peeks out from under " + nameOf(*card));
    }
  }
}

void ScreenAudit::Impl::checkParticles(const std::vector<Seen>& texts, std::vector<std::string>& out) {
  world.forEachActive([&](GameObject& o) {
    auto* particles = o.GetComponent<engine::ParticleSystem>();
    if (!particles || !particles->isPlaying()) return;
    Vec2 centre = o.worldCenter();
    for (const Seen& t : texts) {
      // Only large texts are guarded, and only against particles drawn in front of them.
      if (!t.read || !t.inked || t.drawn.fontSize < 60 || order[&o] < order[&t.drawn.label->gameObject()]) continue;
      int over = 0;
      for (const auto& p : particles->particles()) {
        // Particle positions are taken relative to the object's centre. A particle counts by its
        // middle point alone, whatever its size.
        Vec2 at{centre.x + p.position.x, centre.y + p.position.y};
        over += excess({at.x, at.y, at.x, at.y}, t.ink) <= 0;
      }
      if (over > 0)
        out.push_back(nameOf(o) + " throws " + std::to_string(over) + " particles over " + textName(*t.drawn.label));
    }
  });
}

ScreenAudit::ScreenAudit(engine::World& world) : impl_(std::make_unique<Impl>(world)) {}
// Defined here because the owning pointer needs the complete `Impl` to destroy it.
ScreenAudit::~ScreenAudit() = default;

std::vector<std::string> ScreenAudit::faults(const WindowShape& shape, const std::string& png) {
  Impl& im = *impl_;
  // Taken over at each call, so a changed `inFlight` holds from the next audit on.
  im.inFlight = inFlight;
  std::vector<std::string> out;
  auto& t = im.target(shape);
  im.draw(t, shape, draw::DrawParts::All);
  im.copy(t, im.full);
  // Saved while the surface still holds the full frame. A failed write is added to the list and
  // the audit goes on.
  if (!png.empty() && IMG_SavePNG(t.surface.get(), png.c_str()) != 0)
    out.push_back("cannot write " + png + ": " + IMG_GetError());
  im.order.clear();
  // The right side is evaluated before the new entry is made, so the first object gets 0 and the
  // numbers run without a gap.
  im.world.forEachActive([&](GameObject& o) { im.order[&o] = static_cast<int>(im.order.size()); });
  im.view = draw::Viewport::fit(shape.width, shape.height);
  std::vector<Seen> texts;
  for (const auto& d : t.scene->drawnTexts()) {
    // A text that has all but faded out is left out of every check.
    if (d.alpha < 0.05f) continue;
    Seen seen;
    // Copied, so that the list does not depend on the scene's later drawings.
    seen.drawn = d;
    seen.pixelArea = d.text;
    seen.read = im.inSight(d.label->gameObject(), toCanvas(d.text, im.view));
    texts.push_back(seen);
  }
  std::vector<Control> controls = im.controls();
  im.draw(t, shape, draw::DrawParts::NoTexts);
  im.copy(t, im.behind);
  // This draws over the surface again, so it must follow both copies. It also has to come before
  // the checks, which need the ink it finds.
  im.findTexts(t, shape, texts);
  for (const auto& text : texts)
    if (text.read) im.checkContrast(text, im.full, im.behind, out);
  im.checkTextPlaces(texts, controls, out);
  im.checkControls(controls, out);
  im.checkCards(texts, controls, out);
  im.checkRows(texts, controls, out);
  im.checkTextsOnControls(texts, out);
  im.checkCovers(out);
  im.checkSlivers(texts, out);
  im.checkParticles(texts, out);
  im.checkLetterbox(im.full, shape, out);
  return out;
}
