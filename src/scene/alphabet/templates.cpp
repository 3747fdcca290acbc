/*
 * Supplies the factories from which the alphabet makes its letter buttons and bubbles. Each call
 * builds a fresh object under the given parent, with its picture, animator, behaviour component
 * and click bindings already joined. Letters and pictures are left for the caller or the behaviour
 * components to set.
 */
#include "scene/alphabet/templates.h"

#include <nlohmann/json.hpp>

#include "alphabet/ButMusic.h"
#include "alphabet/PuzirDvig.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/alphabet/tile_picture.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

constexpr engine::Color kFrameAtRest{1.0f, 0.83f, 0.45f, 1};
constexpr engine::Color kBubbleGlass{0.55f, 0.82f, 1.0f, 0.3f};
constexpr engine::Color kBubbleShine{1, 1, 1, 0.75f};
constexpr float kBubbleSize = 120;  // grown, it just fits between the owl and the parents' corner

engine::GameObject& buildLetterButton(engine::GameObject& grid, engine::Vec2 cell) {
  // Creation order fixes the child indexes: Picture 0, Frame 1, Letter 2. Adding a child in
  // between would shift them.
  auto& tile = node(grid, "template_cat", {0, 0}, cell);
  tile.AddComponent<engine::Image>().drawPanel = false;  // the tile's hit area

  // The picture (child 0) lies under the frame (child 1): it stays invisible and the frame's face shows it.
  auto& picture = decoration(node(tile, "Picture", {0, 0}, cell).AddComponent<engine::Image>());
  picture.color = engine::Color::clear();
  picture.drawPanel = false;

  // The radii follow the cell: for 146 the face gets about 38 and the frame 46. The frame is 20
  // larger, so a border of 10 shows on each side.
  float corner = cell.x * 0.26f;
  auto& frame =
      decoration(panel(tile, "Frame", {0, 0}, cell + engine::Vec2{20, 20}, kFrameAtRest, corner + 8));
  decoration(panel(frame.gameObject(), "Face", {0, 0}, cell, style::kWhite, corner));
  auto& shown = decoration(
      node(frame.gameObject(), "ShownPicture", {0, 0}, cell * 0.82f).AddComponent<engine::Image>());
  shown.drawPanel = false;
  // Copies the sprite in every LateUpdate, so changing the picture of child 0 is enough.
  shown.gameObject().AddComponent<TilePicture>().source = &picture;

  auto& letter = label(tile, "Letter", "", {0, 4}, cell, static_cast<int>(cell.y * 0.74f), style::kInk);
  letter.bestFit = true;

  auto& anim = tile.AddComponent<engine::Animator>();
  anim.motion = engine::motions::pulseWhile("an", 0.1f, 0.5f);
  auto& music = tile.AddComponent<ButMusic>();
  music.anim = &anim;
  auto& tap = tile.AddComponent<engine::Button>();
  tap.onClick.Bind(music, "PlaySndButton", {1});
  // A tap while the button refuses clicks still reaches ButMusic, through a separate method.
  tap.onRefusedClick.Bind(music, "PlayWhenBuilt", {1});
  return tile;
}

engine::GameObject& buildBubble(engine::GameObject& parent) {
  auto& bubble = node(parent, "sharik", {0, 0}, {kBubbleSize, kBubbleSize});
  // The picture, and the bubble's hit area; a round blank when the picture is missing.
  bubble.AddComponent<engine::Image>().cornerRadius = kBubbleSize / 2;
  // The glass is 144 wide, 12 beyond the picture on each side.
  float glass = kBubbleSize * 1.2f;
  decoration(panel(bubble, "Glass", {0, 0}, {glass, glass}, kBubbleGlass, glass / 2));
  decoration(panel(bubble, "Shine", {-glass * 0.24f, -glass * 0.27f}, {44, 28}, kBubbleShine, 14));

  auto& pop = bubble.AddComponent<engine::Animator>();
  pop.motion = engine::motions::popOnce();
  // Kept disabled so that the pop does not play as soon as the bubble appears.
  pop.setEnabled(false);
  auto& puzir = bubble.AddComponent<PuzirDvig>();
  auto& res = parent.world().resources();
  puzir.spr = {res.LoadSprite("Icons/balloon"), res.LoadSprite("Icons/sparkles"),
               res.LoadSprite("Icons/star")};
  bubble.AddComponent<engine::Button>().onClick.Bind(puzir, "death");
  return bubble;
}

}  // namespace

engine::Template letterButtonTemplate(engine::Vec2 cell) {
  // The cell is captured by value because the template outlives this call.
  return [cell](engine::GameObject& grid) -> engine::GameObject& { return buildLetterButton(grid, cell); };
}

engine::Template bubbleTemplate() { return buildBubble; }

}  // namespace scene
