/*
 * Draws a world's active objects through an SDL renderer in two passes. The first walks the tree
 * from the root, puts each object's pose on top of its parent's, and records what is visible along
 * with the pixels it may touch and a hash. The second draws the recorded objects over black,
 * across the whole canvas or, where the target keeps its pixels, only in the areas that differ
 * from the previous frame. Shapes collect in one mesh under one current texture, so a change of
 * texture, clip or blend mode has to flush that mesh first.
 */
#include "platform/draw/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/draw/damage.h"
#include "platform/draw/fingerprint.h"
#include "platform/draw/fonts.h"
#include "platform/draw/mesh.h"
#include "platform/draw/picture_cache.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/scratch_textures.h"
#include "platform/draw/shapes.h"
#include "platform/draw/similarity.h"
#include "platform/draw/text_cache.h"

namespace draw {

using engine::GameObject;
using engine::Vec2;

// What an object passes on to its subtree: where the subtree lands on the target and how opaque it is.
// Outside the anonymous namespace, as the renderer's Impl holds one.
struct Look {
  // Maps world coordinates to target pixels, with the poses of the object and its ancestors folded
  // in. At the root it holds only the viewport's scale and offset.
  Similarity effect;
  float alpha = 1;
};

namespace {

constexpr float kPressedScale = 0.94f;
// Pixels of a plain opaque panel above which its middle is filled rather than blended (SDL's software
// renderer): below, the extra calls cost more than the blend saves.
constexpr float kPanelWorthFilling = 20000;
constexpr float kDisabledAlpha = 0.55f;

// The animator's pose and the button's pressed and disabled looks.
engine::AnimPose poseOf(const GameObject& object) {
  engine::AnimPose pose;
  if (auto* animator = object.GetComponent<engine::Animator>(); animator && animator->enabled())
    pose = animator->pose();
  // The button's looks multiply what the animator set rather than replace it: an animated scale of
  // 1.1 on a pressed button becomes 1.1 * 0.94 = 1.034.
  if (auto* button = object.GetComponent<engine::Button>(); button && button->enabled()) {
    if (button->pressed()) pose.scale *= kPressedScale;
    if (!button->interactable && button->fadeWhenDisabled) pose.alpha *= kDisabledAlpha;
  }
  return pose;
}

// The object's pose on top of the parent's look.
Look lookOf(const GameObject& object, const engine::WorldRect& rect, const Look& parent) {
  engine::AnimPose pose = poseOf(object);
  // The pose acts about the object's own centre and before the parent's effect, so a child follows
  // the movement of its parent. Opacities multiply: 0.5 inside 0.5 gives 0.25.
  return {parent.effect.after(Similarity::about(rect.center, pose.scale, pose.rotation, pose.offset)),
          parent.alpha * pose.alpha};
}

// The pixels covered by the frame's rectangle from -half to +half.
SDL_Rect boundsOf(const Similarity& frame, Vec2 half) {
  // All four corners are mapped because a turn, or a negative half size of a mirrored object, can
  // make any of them the outermost.
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (Vec2 corner :
       {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
    Vec2 p = frame.apply(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // The edges are rounded, not the width, so rectangles that share an edge meet without a gap or
  // an overlap. From 10.4 to 20.6 gives x = 10 and a width of 21 - 10 = 11; from 10.1 to 10.4
  // gives a width of 0, which callers treat as empty.
  int x = static_cast<int>(std::lround(low.x)), y = static_cast<int>(std::lround(low.y));
  return {x, y, static_cast<int>(std::lround(high.x)) - x, static_cast<int>(std::lround(high.y)) - y};
}

// Half the size of a picture fitted inside the rectangle with its own proportions.
Vec2 fitted(SDL_Texture* texture, Vec2 half) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0) return half;
  // The tighter side decides: a 200 x 100 texture in a half size of 50 x 50 gets s = min(0.25,
  // 0.5) and becomes 50 x 25. The signs of the half size are kept, so a mirrored picture stays
  // mirrored.
  float s = std::min(std::fabs(half.x) / static_cast<float>(w), std::fabs(half.y) / static_cast<float>(h));
  return {std::copysign(static_cast<float>(w) * s, half.x), std::copysign(static_cast<float>(h) * s, half.y)};
}

// Grows a rectangle by `by` pixels on every side.
SDL_Rect grown(const SDL_Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// An empty side yields the other one, so bounds that start as zeros can be built up part by part
// without being pulled towards the origin.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (SDL_RectEmpty(&a)) return b;
  if (SDL_RectEmpty(&b)) return a;
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// A renderer that cannot be queried counts as not software, which leads to the whole canvas being
// drawn every frame.
bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Answers true only if the object's image is certain to paint the whole canvas, since drawing then
// leaves out what comes before it. A doubtful case has to answer false, which costs time but not
// correctness.
bool coversCanvas(const GameObject& object, const std::function<bool(const engine::Image&)>& opaque) {
  auto* image = object.GetComponent<engine::Image>();
  if (!image || !image->enabled() || image->color.a < 1 ||
      (image->fillMethod != engine::Image::Fill::None && image->fillAmount < 1))
    return false;
  // A sprite kept to its proportions may leave bars, and a scratch card may have holes. Without a
  // sprite, only a panel with square corners fills its rectangle.
  if (image->sprite ? image->preserveAspect || object.GetComponent<engine::ScratchCard>()
                    : !image->drawPanel || image->cornerRadius > 0)
    return false;
  // worldRect() does not include poses, so each one up to the root is checked: any of them could
  // shift, turn, shrink or fade the image, and a scroll view could clip it. Even an enlarging pose
  // is refused, which keeps the size test below simple.
  for (const GameObject* o = &object; o; o = o->parent()) {
    engine::AnimPose pose = poseOf(*o);
    auto* scroll = o->GetComponent<engine::ScrollView>();
    if ((scroll && scroll->enabled()) || pose.scale != 1 || pose.alpha < 1 || pose.rotation != 0 ||
        pose.offset.x != 0 || pose.offset.y != 0)
      return false;
  }
  engine::WorldRect rect = object.worldRect();
  // World coordinates have their origin in the middle of the canvas, so an image 10 units off
  // centre must be 20 units larger than the canvas to reach the far edge. `opaque` is asked last
  // and is never given an image without a sprite.
  return rect.rotation == 0 && std::fabs(rect.size.x) >= kCanvasWidth + 2 * std::fabs(rect.center.x) &&
         std::fabs(rect.size.y) >= kCanvasHeight + 2 * std::fabs(rect.center.y) &&
         (!image->sprite || opaque(*image));
}

struct SceneRenderer::Impl {
  Impl(SDL_Renderer* r, engine::World& w, PictureLoader* loader)
      : renderer(r),
        world(w),
        pictures(r, loader),
        scratches(r),
        texts(r),
        mesh(isSoftware(r)),
        keepsPicture(isSoftware(r)) {
    disc = makeDiscTexture(r);
    if (!disc) engine::logError(std::string("cannot make the shape texture: ") + SDL_GetError());
  }
  ~Impl() {
    // The SDL renderer must still exist here, because destroying it frees its textures as well.
    if (disc) SDL_DestroyTexture(disc);
  }

  // An object as the frame draws it.
  struct Placed {
    const GameObject* object = nullptr;
    engine::WorldRect rect;
    Look look;
    // The canvas area cut down by every enabled scroll view above the object, and by its own if it
    // has one.
    SDL_Rect clip{};
  };

  void draw(int width, int height);
  bool drawsPictures() const { return parts != DrawParts::TextCoverage; }
  bool drawsText(const engine::Text& label) const {
    return parts != DrawParts::NoTexts && (!textFilter || textFilter(label));
  }
  void gather(const GameObject& parent, const engine::WorldRect& parentRect, const Look& look,
              const SDL_Rect& clip);
  void note(const GameObject& object, const engine::WorldRect& rect, const Look& look, const SDL_Rect& clip);
  SDL_Rect textBounds(const engine::Text& label, const Similarity& frame, const engine::WorldRect& rect,
                      float alpha);
  void drawArea(const SDL_Rect& area);
  bool opaquePicture(const engine::Image& image);
  SDL_Rect scratchedBounds(const engine::ScratchCard& card, const engine::Sprite& cover, const Similarity& frame,
                           const engine::WorldRect& rect);
  void drawObject(const GameObject& object, const engine::WorldRect& rect, const Look& look);
  void drawImage(const engine::Image& image, const Similarity& frame, const engine::WorldRect& rect,
                 float alpha);
  void drawText(const engine::Text& label, const Similarity& frame, const engine::WorldRect& rect,
                float alpha);
  void drawParticles(const engine::ParticleSystem& system, const Similarity& frame,
                     const engine::WorldRect& rect, float alpha);
  void fill(const SDL_Rect& area, SDL_Color color);
  // Shapes are gathered while they share a texture and drawn in one call when it changes.
  void use(SDL_Texture* texture);
  void use(const PictureCache::Picture& picture, bool whole);
  void clipTo(const SDL_Rect& clip);
  const std::string& fontFile(const std::string& resource);

  SDL_Renderer* renderer;
  engine::World& world;
  SDL_Texture* disc = nullptr;
  PictureCache pictures;
  ScratchTextures scratches;
  TextCache texts;
  Mesh mesh;
  // The texture that the shapes now in the mesh belong to. Call use() before adding shapes, or
  // they are drawn with whatever was current.
  SDL_Texture* gathering = nullptr;
  float pixelsPerUnit = 1;
  const GameObject* cover = nullptr;  // drawing starts with it; nothing is drawn before it
  // False until the walk in gather reaches `cover`, then true for the rest of the frame.
  bool drawing = true;
  std::unordered_map<std::string, std::string> fontFiles;
  DrawParts parts = DrawParts::All;
  std::function<bool(const engine::Text&)> textFilter;
  std::vector<DrawnText> drawnTexts;
  // Runs parallel to `pieces`: note() appends to both together, and drawArea() reads both with one
  // index.
  std::vector<Placed> placed;
  // What the target shows, when it keeps its pixels from one frame to the next (SDL's software renderer
  // draws into the window's own pixels); only what changed is then drawn again.
  bool keepsPicture = false;
  // Whether `shownPieces` describes what is on the target. While it is false the next frame is
  // drawn whole.
  bool showsPieces = false;
  std::vector<DrawnPiece> pieces, shownPieces;
  int shownWidth = 0, shownHeight = 0;
  std::optional<SDL_Rect> clipping;
};

void SceneRenderer::Impl::draw(int width, int height) {
  // The remembered clip is dropped along with the renderer's. The end of a frame removes only the
  // renderer's clip, so without this the first clipTo with the same area would be skipped and
  // drawing would go unclipped.
  clipping.reset();
  SDL_RenderSetClipRect(renderer, nullptr);
  drawnTexts.clear();
  placed.clear();
  pieces.clear();
  Viewport view = Viewport::fit(width, height);
  if (view.scale <= 0) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    showsPieces = false;
    return;
  }
  // Set before the search for a cover, because opaquePicture uses it to work out the size of the
  // picture it asks for.
  pixelsPerUnit = view.scale;
  // The scale is a complex number with no imaginary part, so there is no turn. The world's origin
  // lands in the middle of the viewport: with a scale of 0.5 and an offset of 10, x = 0 falls at
  // 10 + kCanvasWidth / 4.
  Similarity canvas{
      {view.scale, 0},
      {view.offsetX + kCanvasWidth / 2.0f * view.scale, view.offsetY + kCanvasHeight / 2.0f * view.scale}};
  SDL_Rect area = boundsOf(canvas, {kCanvasWidth / 2.0f, kCanvasHeight / 2.0f});
  // With several covering objects the last one found is kept, and whatever gather meets before it
  // is left out of the frame.
  cover = nullptr;
  world.forEachActive([&](GameObject& object) {
    if (coversCanvas(object, [&](const engine::Image& image) { return opaquePicture(image); })) cover = &object;
  });
  drawing = cover == nullptr;
  gather(world.root(), world.root().worldRect(), {canvas, 1}, area);
  pictures.readNoted();
  // A draw of only some parts, or with a text filter, leaves a picture that the pieces do not
  // fully describe. It is therefore neither compared with the last frame nor used as the base of
  // the next one.
  bool plain = parts == DrawParts::All && !textFilter;
  std::optional<std::vector<SDL_Rect>> changed;
  if (plain && keepsPicture && showsPieces && width == shownWidth && height == shownHeight)
    changed = changedAreas(shownPieces, pieces);
  // No value means the target cannot be built upon and everything is drawn; an empty list means
  // nothing changed and nothing is drawn. The clear also blackens the bars around the canvas,
  // which drawArea does not reach.
  if (!changed) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    changed = {area};
  }
  for (const SDL_Rect& a : *changed) drawArea(a);
  // Sends out the last gathered shapes, which no later change of texture would flush. It precedes
  // the caches' endFrame, so no waiting shape still needs one of their textures.
  use(nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  showsPieces = plain;
  shownWidth = width, shownHeight = height;
  std::swap(pieces, shownPieces);
  pictures.endFrame();
  scratches.endFrame();
  texts.endFrame();
}

// Nothing below an inactive or fully transparent object is visited.
void SceneRenderer::Impl::gather(const GameObject& parent, const engine::WorldRect& parentRect,
                                 const Look& parentLook, const SDL_Rect& clip) {
  for (GameObject* child : parent.activeChildren()) {
    if (!child->activeInHierarchy()) continue;
    engine::WorldRect rect = child->worldRectIn(parentRect);
    Look look = lookOf(*child, rect, parentLook);
    if (look.alpha <= 0) continue;
    SDL_Rect inner = clip;
    // A scroll view limits its subtree to the upright box around it, even when it is turned, and
    // nested ones intersect. If nothing is left, the whole subtree is skipped. The cover cannot
    // get lost this way, as coversCanvas refuses objects on or under an enabled scroll view.
    if (auto* scroll = child->GetComponent<engine::ScrollView>(); scroll && scroll->enabled()) {
      SDL_Rect own =
          boundsOf(look.effect.after(Similarity::place(rect.center, rect.rotation)), rect.size * 0.5f);
      if (!SDL_IntersectRect(&clip, &own, &inner)) continue;
    }
    // Switched on before the note so that the cover itself is recorded. Its ancestors are walked
    // for their poses but not drawn, as they come before it.
    drawing = drawing || child == cover;
    if (drawing) note(*child, rect, look, inner);
    gather(*child, rect, look, inner);
  }
}

// Notes the object with the pixels it may touch (its pictures and shapes fill its rectangle; its texts and
// particles may reach beyond it) and a hash of all that decides them.
void SceneRenderer::Impl::note(const GameObject& object, const engine::WorldRect& rect, const Look& look,
                               const SDL_Rect& clip) {
  // Maps points measured from the object's centre to target pixels. drawObject builds the same
  // frame again from the rectangle and look stored in `placed`.
  Similarity frame = look.effect.after(Similarity::place(rect.center, rect.rotation));
  SDL_Rect bounds{}, scratched{};
  const engine::ScratchCard* card = nullptr;
  for (auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* label = dynamic_cast<const engine::Text*>(c.get())) {
      if (drawsText(*label)) bounds = unite(bounds, textBounds(*label, frame, rect, look.alpha));
    } else if (!drawsPictures()) {
      continue;
    } else if (auto* image = dynamic_cast<const engine::Image*>(c.get())) {
      bounds = unite(bounds, boundsOf(frame, rect.size * 0.5f));
      card = image->sprite ? object.GetComponent<engine::ScratchCard>() : nullptr;
      // A scratch card's cover comes from the scratch textures, so only other pictures are noted
      // for reading, and only when some opacity and a positive size are left.
      if (card && card->enabled())
        scratched = scratchedBounds(*card, *image->sprite, frame, rect);
      else if (SDL_FPoint read = sizeToRead(rect, frame.scale());
               image->sprite && toSdl(image->color, look.alpha).a > 0 && read.x > 0 && read.y > 0)
        pictures.note(*image->sprite, read);
    } else if (auto* system = dynamic_cast<const engine::ParticleSystem*>(c.get())) {
      for (auto& p : system->particles()) {
        Vec2 at{p.position.x * rect.scale.x, p.position.y * rect.scale.y};
        // drawParticles gives a star 1.3 times half the size, which is 0.65 of the size and so
        // within the 0.7 used here. Keep this factor the larger one if the star grows.
        float half = p.size * std::fabs(rect.scale.x) * 0.7f;  // a star reaches further than its size
        bounds = unite(bounds, boundsOf(frame.after(Similarity::shiftBy(at)), {half, half}));
      }
    }
  }
  // Filtered edges spill a pixel over.
  SDL_Rect reach = grown(bounds, 2);
  // Emptiness is tested before the growth: a 0 x 0 rectangle grown by 2 would be 4 x 4 and record
  // an object that draws nothing.
  if (SDL_RectEmpty(&bounds) || !SDL_IntersectRect(&reach, &clip, &bounds)) return;
  // Whatever can alter the object's pixels must go into the hash. A value left out would let a
  // changed object pass as unchanged and leave its old pixels on the target.
  Hasher h;
  h.add(&object);
  h.add(frame.a.real()), h.add(frame.a.imag()), h.add(frame.b.real()), h.add(frame.b.imag());
  h.add(rect.size), h.add(rect.scale.x), h.add(rect.scale.y), h.add(look.alpha);
  h.add(clip.x), h.add(clip.y), h.add(clip.w), h.add(clip.h);
  // What a finger erased is drawn again where it was erased, not over the whole card.
  addComponents(h, object, !card);
  SDL_Rect changed = grown(scratched, 2);
  if (!SDL_IntersectRect(&changed, &bounds, &scratched)) scratched = {};
  placed.push_back({&object, rect, look, clip});
  pieces.push_back({&object, h.value(), bounds, scratched});
}

// The pixels over the card's cells that changed since its cover was last drawn.
SDL_Rect SceneRenderer::Impl::scratchedBounds(const engine::ScratchCard& card, const engine::Sprite& cover,
                                              const Similarity& frame, const engine::WorldRect& rect) {
  engine::GridArea cells = scratches.unshown(card, cover);
  if (cells.empty() || card.gridWidth() <= 0 || card.gridHeight() <= 0) return {};
  // The cover is drawn filtered: a changed cell shades the pixels up to the middle of its neighbours.
  cells = {std::max(cells.x0 - 1, 0), std::max(cells.y0 - 1, 0), std::min(cells.x1 + 1, card.gridWidth()),
           std::min(cells.y1 + 1, card.gridHeight())};
  // The upper cell bounds are exclusive. On a rectangle 100 units wide with 50 columns a cell is 2
  // wide; changed column 10 was widened to 9..12 above, which spans -50 + 18 = -32 to -50 + 24 =
  // -26, so the middle is -29 and the half size 3.
  Vec2 cell{rect.size.x / static_cast<float>(card.gridWidth()), rect.size.y / static_cast<float>(card.gridHeight())};
  Vec2 low{-rect.size.x / 2 + cell.x * static_cast<float>(cells.x0), -rect.size.y / 2 + cell.y * static_cast<float>(cells.y0)};
  Vec2 high{-rect.size.x / 2 + cell.x * static_cast<float>(cells.x1), -rect.size.y / 2 + cell.y * static_cast<float>(cells.y1)};
  Vec2 middle = (low + high) * 0.5f;
  return boundsOf(frame.after(Similarity::shiftBy(middle)), (high - low) * 0.5f);
}

// Measures the rendered text, not the object's rectangle, as text may reach beyond it. It also
// appends to `drawnTexts`, so it must run once per label and frame; a label whose pixels are then
// clipped away is still listed.
SDL_Rect SceneRenderer::Impl::textBounds(const engine::Text& label, const Similarity& frame,
                                         const engine::WorldRect& rect, float alpha) {
  if (label.text.empty() || toSdl(engine::Color::white(), alpha * label.color.a).a == 0) return {};
  const TextPicture* picture = texts.get(label, fontFile(label.font), pixelsPerUnit, parts == DrawParts::TextCoverage);
  if (!picture) return {};
  Vec2 middle = picture->topLeft + picture->size * 0.5f;
  Vec2 half{picture->size.x * rect.scale.x / 2, picture->size.y * rect.scale.y / 2};
  Similarity at = frame.after(Similarity::shiftBy({middle.x * rect.scale.x, middle.y * rect.scale.y}));
  // at.scale() already contains the viewport's scale, so that is divided out to give a size in
  // canvas units. A font size of 40 with a fit of 0.5, no other scaling and a view scale of 2
  // gives 40 * 0.5 * 2 / 2 = 20.
  float fontSize = static_cast<float>(label.fontSize) * picture->fit * std::fabs(rect.scale.y) * at.scale() /
                   pixelsPerUnit;
  SDL_Rect bounds = boundsOf(at, half);
  drawnTexts.push_back({&label, bounds, boundsOf(frame, rect.size * 0.5f), alpha * label.color.a, fontSize});
  return bounds;
}

bool SceneRenderer::Impl::opaquePicture(const engine::Image& image) {
  // coversCanvas has ruled out poses by now, so the viewport's scale alone gives the size in
  // pixels. A picture that is not available makes the object no cover, and what lies below it is
  // drawn.
  engine::WorldRect rect = image.gameObject().worldRect();
  const PictureCache::Picture* picture = pictures.get(
      *image.sprite, {std::fabs(rect.size.x) * pixelsPerUnit, std::fabs(rect.size.y) * pixelsPerUnit});
  return picture && picture->opaque;
}

// Draws again what lies in `area`, over black.
void SceneRenderer::Impl::drawArea(const SDL_Rect& area) {
  clipTo(area);
  fill(area, {0, 0, 0, 255});
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    SDL_Rect clip;
    // Each object that touches the area is drawn again in the gathered order, changed or not,
    // because it may lie over or under the one that changed.
    if (!SDL_HasIntersection(&pieces[i].bounds, &area) || !SDL_IntersectRect(&p.clip, &area, &clip)) continue;
    clipTo(clip);
    drawObject(*p.object, p.rect, p.look);
  }
}

void SceneRenderer::Impl::drawObject(const GameObject& object, const engine::WorldRect& rect,
                                     const Look& look) {
  // The conditions here must match those in note(), whose bounds decide whether the object is
  // drawn at all: anything drawn here but not measured there could be left stale.
  Similarity frame = look.effect.after(Similarity::place(rect.center, rect.rotation));
  for (auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* label = dynamic_cast<const engine::Text*>(c.get())) {
      if (drawsText(*label)) drawText(*label, frame, rect, look.alpha);
    } else if (!drawsPictures()) {
      continue;
    } else if (auto* image = dynamic_cast<const engine::Image*>(c.get())) {
      drawImage(*image, frame, rect, look.alpha);
    } else if (auto* system = dynamic_cast<const engine::ParticleSystem*>(c.get())) {
      drawParticles(*system, frame, rect, look.alpha);
    }
  }
}

void SceneRenderer::Impl::drawImage(const engine::Image& image, const Similarity& frame,
                                    const engine::WorldRect& rect, float alpha) {
  SDL_Color color = toSdl(image.color, alpha);
  if (color.a == 0) return;
  Vec2 half = rect.size * 0.5f;
  bool partial = image.fillMethod == engine::Image::Fill::Radial360 && image.fillAmount < 1;
  auto* card = image.gameObject().GetComponent<engine::ScratchCard>();
  if (card && card->enabled() && image.sprite) {
    // The cover fills the card's rect, as its coverage grid does.
    if (SDL_Texture* cover = scratches.get(*card, *image.sprite)) {
      use(cover);
      shapes::rect(mesh, frame, half, color, {});
    }
  } else if (image.sprite) {
    SDL_FPoint drawn{2 * std::fabs(half.x) * frame.scale(), 2 * std::fabs(half.y) * frame.scale()};
    const PictureCache::Picture* picture = pictures.get(*image.sprite, drawn);
    if (!picture) return;
    if (image.preserveAspect) half = fitted(picture->texture, half);
    use(*picture, color.a == 255);
    if (partial)
      shapes::pie(mesh, frame, half, 0, image.fillAmount, color, true);
    else
      shapes::rect(mesh, frame, half, color, {});
  } else if (image.drawPanel) {
    // The smaller of the two scales keeps corners round under uneven stretching: a radius of 10 on
    // a panel scaled 2 x 1 stays 10.
    float radius = image.cornerRadius * std::min(std::fabs(rect.scale.x), std::fabs(rect.scale.y));
    if (!partial && radius <= 0 && frame.a.imag() == 0) return fill(boundsOf(frame, half), color);
    // The full area in target pixels, as 4 * half.x * half.y is width times height. A 200 x 100
    // panel at scale 1 gives 20000 and just qualifies for the split below, which also needs full
    // opacity and no turn since its middle is filled with upright rectangles.
    float pixels = 4 * std::fabs(half.x * half.y) * frame.scale() * frame.scale();
    if (!partial && keepsPicture && color.a == 255 && frame.a.imag() == 0 && pixels >= kPanelWorthFilling) {
      for (const SDL_Rect& middle : shapes::roundedMiddle(frame, half, radius)) fill(middle, color);
      // Selected after the fills, since each fill flushes the mesh and leaves no texture in use.
      use(disc);
      return shapes::roundedCorners(mesh, frame, half, radius, color);
    }
    use(disc);
    if (partial)
      shapes::pie(mesh, frame, half, radius, image.fillAmount, color, false);
    else
      shapes::roundedRect(mesh, frame, half, radius, color);
  }
}

void SceneRenderer::Impl::drawText(const engine::Text& label, const Similarity& frame,
                                   const engine::WorldRect& rect, float alpha) {
  SDL_Color color = toSdl(engine::Color::white(), alpha * label.color.a);
  if (color.a == 0 || label.text.empty()) return;
  bool coverage = parts == DrawParts::TextCoverage;
  const TextPicture* picture = texts.get(label, fontFile(label.font), pixelsPerUnit, coverage);
  if (!picture) return;
  Vec2 middle = picture->topLeft + picture->size * 0.5f;
  Vec2 center{middle.x * rect.scale.x, middle.y * rect.scale.y};
  Vec2 half{picture->size.x * rect.scale.x / 2, picture->size.y * rect.scale.y / 2};
  // Comes after the test for zero, so invisible labels are still left out, while a label at 0.3
  // opacity gives the same coverage as one at full strength.
  if (coverage) color.a = 255;
  use(picture->texture);
  shapes::rect(mesh, frame.after(Similarity::shiftBy(center)), half, color, {});
}

void SceneRenderer::Impl::drawParticles(const engine::ParticleSystem& system, const Similarity& frame,
                                        const engine::WorldRect& rect, float alpha) {
  using Shape = engine::ParticleSystem::Shape;
  use(disc);
  for (auto& p : system.particles()) {
    // Each particle fades out over the last third of its life.
    float fade = p.life > 0 ? std::clamp((p.life - p.age) / (p.life / 3), 0.0f, 1.0f) : 0;
    // With a life of 3, a particle is at full strength up to age 2, at half at 2.5 and gone at 3.
    // A life of zero or less gives no opacity, and the particle is skipped.
    SDL_Color color = toSdl(p.color, alpha * fade);
    if (color.a == 0) continue;
    Vec2 at{p.position.x * rect.scale.x, p.position.y * rect.scale.y};
    // Positions follow both scales but the size follows only the horizontal one, so an unevenly
    // scaled system spreads its particles without distorting them.
    float half = p.size * std::fabs(rect.scale.x) / 2;
    switch (p.shape) {
      case Shape::Square:
        shapes::square(mesh, frame, at, half, p.rotation, color);
        break;
      case Shape::Circle:
        shapes::disc(mesh, frame, at, half, color);
        break;
      case Shape::Star:
        shapes::star(mesh, frame, at, half * 1.3f, p.rotation, color);
        break;
    }
  }
}

// A plain upright rectangle is filled directly: much faster than a textured one in software.
void SceneRenderer::Impl::fill(const SDL_Rect& area, SDL_Color color) {
  if (SDL_RectEmpty(&area)) return;  // SDL's software renderer would still fill a line
  // Shapes gathered earlier belong beneath this rectangle, so they have to reach the target before
  // it does.
  use(nullptr);
  SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer, &area);
}

// Waiting shapes are flushed with the texture they were gathered for, and only then is the new one
// made current. Passing null is how the other methods flush before they change renderer state.
void SceneRenderer::Impl::use(SDL_Texture* texture) {
  if (texture == gathering) return;
  mesh.flush(renderer, gathering);
  gathering = texture;
}

// An opaque picture drawn at full strength is copied, not blended: several times cheaper in software.
void SceneRenderer::Impl::use(const PictureCache::Picture& picture, bool whole) {
  SDL_BlendMode wanted = picture.opaque && whole ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, now{};
  SDL_GetTextureBlendMode(picture.texture, &now);
  // The blend mode belongs to the texture and takes effect when the mesh is drawn, so shapes
  // gathered under the old mode must go out first. This happens when one opaque picture appears
  // both at full strength and faded.
  if (now != wanted) {
    use(nullptr);
    SDL_SetTextureBlendMode(picture.texture, wanted);
  }
  use(picture.texture);
}

// Shapes gathered so far are drawn first; a clip that stays keeps them gathering.
void SceneRenderer::Impl::clipTo(const SDL_Rect& clip) {
  if (clipping && SDL_RectEquals(&*clipping, &clip)) return;
  use(nullptr);
  clipping = clip;
  SDL_RenderSetClipRect(renderer, &clip);
}

const std::string& SceneRenderer::Impl::fontFile(const std::string& resource) {
  // Each name is looked up once per renderer, and the fallback is stored like a found file.
  // References to the values stay valid as the map grows, because an unordered_map does not move
  // its elements.
  auto [it, added] = fontFiles.try_emplace(resource);
  if (added) {
    it->second = world.resources().fileFor(resource, {".ttf", ".otf"});
    // Said once per run, however many renderers (screenshots) follow.
    static std::set<std::string> reported;
    if (it->second.empty() && reported.insert(resource).second)
      engine::logError("no font " + resource + " in " + world.resources().root() + "; using " +
                       kFallbackFont);
    if (it->second.empty()) it->second = kFallbackFont;
  }
  return it->second;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, engine::World& world, PictureLoader* loader)
    : impl_(std::make_unique<Impl>(renderer, world, loader)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(int width, int height) { draw(width, height, DrawParts::All); }

// Makes the next draw clear the target and redraw everything, for when its pixels no longer match
// the last frame.
void SceneRenderer::drawWholeNext() { impl_->showsPieces = false; }

void SceneRenderer::draw(int width, int height, DrawParts parts,
                         std::function<bool(const engine::Text&)> textFilter) {
  // Both settings are stored before the drawing because the gathering and drawing passes each
  // consult them, and the two must agree.
  impl_->parts = parts;
  impl_->textFilter = std::move(textFilter);
  impl_->draw(width, height);
}

// Refers to the list of the latest draw, which the next draw clears and refills.
const std::vector<DrawnText>& SceneRenderer::drawnTexts() const { return impl_->drawnTexts; }

uint64_t SceneRenderer::fingerprint() const { return sceneFingerprint(impl_->world); }

}  // namespace draw
