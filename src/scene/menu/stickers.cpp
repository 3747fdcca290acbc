// The sticker board pnStickers on its farm picture with the tray below, and the card on which the
// stickers of a reward arrive.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animator.h"
#include "engine/physics2d.h"
#include "engine/ui/back_key.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "games/words/StickerManager.h"
#include "menu/MenuHandler.h"
#include "menu/PanelSwitch.h"
#include "menu/StickerReward.h"
#include "menu/menu_texts.h"
#include "scene/menu/parts.h"
#include "scene/widgets/collection_motions.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// One size serves the places, the pieces and the board's maxSize, so a sticker and its place stay
// equally large.
constexpr float kStickerSize = 150;
constexpr engine::Color kPlaceTint{1, 1, 1, 0.9f};
constexpr engine::Color kOutline{1, 0.95f, 0.55f, 0.85f};
constexpr engine::Color kShadowTint{1, 1, 1, 0.55f};

// Where each sticker of the collection goes on the farm picture (index order of stickers.json): the animals
// in the meadow and by the barn, the duck, frog and fish at the pond, the owl in the tree, the bird and the
// rain cloud in the sky, the clock and the bell on the barn, the train on the hill, the car on the road.
const std::vector<engine::Vec2> kPlaces = {
    {-800, 20},    // кошка
    {-270, 260},   // собачка
    {270, -20},    // корова
    {-90, 250},    // свинка
    {430, 270},    // уточка
    {830, 230},    // лягушка
    {-160, -20},   // петушок
    {-810, 240},   // курочка
    {680, 20},     // овечка
    {860, -110},   // козочка
    {475, 20},     // лошадка
    {-370, 110},   // мышка
    {-200, -390},  // птичка
    {-660, 150},   // пчёлка
    {45, -310},    // совушка
    {90, 260},     // ёжик
    {630, 270},    // рыбка
    {40, 80},      // зайчик
    {-610, -195},  // часы
    {630, -210},   // паровозик
    {-530, 270},   // машинка
    {-360, -140},  // колокольчик
    {240, 160},    // барабан
    {220, -410},   // дождик
};

// Makes a picture holder without a sprite, for pictures known only later. It draws no panel and
// ignores taps, so it can lie over a piece without taking the drag from it.
engine::Image& emptyImage(engine::GameObject& parent, const std::string& name, engine::Vec2 pos) {
  auto& image = node(parent, name, pos, {kStickerSize, kStickerSize}).AddComponent<engine::Image>();
  image.drawPanel = false;
  image.raycastTarget = false;
  return image;
}

// Given to the board as correctPlacePrefab, so it is a recipe for one place and not a place
// itself. It builds at the origin, and the coordinates come separately through placePositions.
engine::GameObject& buildPlace(engine::GameObject& board) {
  auto& place = node(board, "PuzzleCorrectPlace", {0, 0}, {kStickerSize, kStickerSize});
  auto& outline = place.AddComponent<engine::Image>();
  outline.drawPanel = false;
  outline.raycastTarget = false;
  outline.color = kPlaceTint;
  auto& logic = place.AddComponent<PuzzleCorrectPlace>();
  logic.backgroundImage = &outline;
  place.AddComponent<engine::Collider2D>();
  node(place, "StickPoint", {0, 0}, {kStickerSize, kStickerSize});
  return place;
}

// The recipe for one draggable piece. Children are drawn in the order they are added, so the
// outline lies at the back, then the shadow, then the sticker itself.
engine::GameObject& buildPiece(engine::GameObject& tray) {
  auto& piece = node(tray, "PuzzlePiece", {0, 0}, {kStickerSize, kStickerSize});
  piece.AddComponent<engine::Image>().drawPanel = false;  // its hit area
  auto& logic = piece.AddComponent<PuzzlePiece>();
  logic.collider2D = &piece.AddComponent<engine::Collider2D>();
  // The side is 150 + 36 = 186 and the corner radius 93, half of it, so the panel is a full
  // circle. It reaches 18 units past the sticker on each side and stays hidden until switched on.
  auto& outline = decoration(panel(piece, "outlinePn", {0, 0}, {kStickerSize + 36, kStickerSize + 36},
                                   kOutline, (kStickerSize + 36) / 2));
  outline.gameObject().SetActive(false);
  logic.outlinePn = &outline.gameObject();
  // The offset moves the shadow right and down. Without it the sticker, drawn afterwards at the
  // same size, would largely cover it.
  logic.shadow = &emptyImage(piece, "shadow", {8, 10});
  logic.shadow->color = kShadowTint;
  logic.complete = &emptyImage(piece, "complete", {0, 0});
  auto& sparkle = node(piece, "particleSystem", {0, 0}, {10, 10}).AddComponent<engine::ParticleSystem>();
  sparkle.style = engine::ParticleSystem::Style::Sparkle;
  sparkle.count = 40;
  logic.particleSystem = &sparkle;
  auto& res = tray.world().resources();
  logic.onClick = res.LoadClip("Music/Sfx/click");
  logic.wrong = res.LoadClip("Music/Sfx/wrong");
  logic.onPaste = res.LoadClip("Music/Sfx/correct");
  return piece;
}

// Fills in the board's tray fields, among them textEmpty, which buildStickerBoard reads right
// after this call.
void buildTray(engine::GameObject& pn, StickerManager& board) {
  decoration(panel(pn, "TrayBar", {0, 450}, {1920, 180}, {1, 1, 1, 0.8f}, 0));
  auto& tray = node(pn, "pieceContent", {0, 450}, {1640, 170});
  auto& row = tray.AddComponent<engine::RowLayout>();
  // At full size nine stickers take 9 * 150 + 8 * 24 = 1542 units and fit the 1640 of the tray,
  // while ten would need 1716.
  row.spacing = 24;
  board.pieceContent = &tray;
  board.horizontalLayoutGroup = &row;
  auto& empty =
      label(pn, "textEmpty", "Играй и получай новые наклейки!", {60, 450}, {1200, 140}, 52, style::kInk);
  // The icon is a child of the label, so it appears and disappears together with the text.
  decoration(picture(empty.gameObject(), "textEmptyIcon", "Icons/gift", {-560, 0}, {120, 120}));
  board.textEmpty = &empty;
}

}  // namespace

// Builds the board from back to front: the farm picture, the places, the tray, the buttons, the
// confetti and finally the drag layer. A new element has to be inserted at the depth where it
// should be drawn.
void buildStickerBoard(engine::GameObject& overlay, std::vector<Stickers> collection) {
  auto& pn = panel(overlay, "pnStickers", {0, 0}, overlay.rect.size, style::kPaper).gameObject();
  auto& board = pn.AddComponent<StickerManager>();
  board.stickers = std::move(collection);
  board.maxSize = kStickerSize;
  // Matched to the stickers by index, so the order of kPlaces and the order of the collection have
  // to change together.
  board.placePositions = kPlaces;
  board.puzzlePiecePrefab = buildPiece;
  board.correctPlacePrefab = buildPlace;
  board.audioSource = &pn.AddComponent<engine::AudioSource>();
  board.boardPrompt = overlay.world().resources().LoadClip("Music/Prompts/sticker_board");
  decoration(picture(pn, "BoardPicture", "Sprites/bg3", {0, 0}, overlay.rect.size));
  board.correctPuzzleContent = &node(pn, "correctPuzzleContent", {0, 0}, {1920, 880});
  buildTray(pn, board);

  auto& back = iconButton(pn, "StickersBack", "Icons/back", {-840, -450}, 130, style::kCard);
  back.onClick.Bind(board, "Close");
  auto& home = iconButton(pn, "StickersHome", "Icons/home", {840, -450}, 130, style::kCard);
  home.onClick.Bind(board, "ExitToMenu");
  helpButton(pn, "StickersHelp", {-690, -450}, 120);
  pn.AddComponent<engine::BackKeyHandler>().onBack.Bind(board, "Close");
  // Read after buildTray has set the field; taken earlier, the reference would not point to the
  // label.
  engine::Ref<engine::Text> empty = board.textEmpty;
  // The phrase is chosen each time it is asked for. While the empty-tray label is showing the owl
  // says "stickers_empty", and with the label hidden or gone it says "sticker_place".
  speaks(pn, [empty] {
    return std::vector<std::string>{
        menuTexts::saySound(empty && empty->gameObject().activeSelf() ? "stickers_empty" : "sticker_place")};
  });
  auto& confetti = node(pn, "BoardConfetti", {0, -300}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 200;
  board.boardConfetti = &confetti;
  // Last, so that a sticker being dragged is drawn over everything on the board.
  board.canvas = &node(pn, "DragLayer", {0, 0}, overlay.rect.size);
  // The board starts hidden and is opened by its name through PanelSwitch, from the main menu or
  // from the reward card.
  pn.SetActive(false);
}

void buildStickerReward(engine::GameObject& overlay, MenuHandler& menu, PanelSwitch& panels,
                        const std::vector<Stickers>& collection) {
  auto& shade = panel(overlay, "pnNewStickers", {0, 0}, overlay.rect.size, style::kShade).gameObject();
  shade.AddComponent<engine::BackKeyHandler>();
  auto& reward = shade.AddComponent<StickerReward>();
  menu.stickerReward = &reward;
  // Both lists get one entry for every sticker, even when the picture or the name clip is null.
  // Index n therefore means the same sticker in both lists and in the collection.
  for (const auto& sticker : collection) {
    reward.pictures.push_back(sticker.complete);
    reward.names.push_back(sticker.nameSfx);
  }
  reward.source = &shade.AddComponent<engine::AudioSource>();
  reward.newStickerClip = overlay.world().resources().LoadClip("Music/Prompts/new_sticker");

  reward.shade = shade.GetComponent<engine::Image>();
  speaks(shade, {"new_sticker"}, false);
  auto& card = panel(shade, "NewStickersCard", {0, 0}, {1200, 720}, style::kWhite, 60).gameObject();
  // Without a button of its own, the card would have nothing to take a tap that lands between its
  // controls.
  card.AddComponent<engine::Button>();  // a tap on the card stays on it
  reward.card = &card;
  auto& gift = decoration(picture(card, "NewStickersGift", "Icons/gift", {0, -240}, {170, 170}));
  gift.gameObject().AddComponent<engine::Animator>().motion = motions::breathe(0.08f, 0.9f);
  for (int k = 0; k < std::max(1, menu.openStickerCount); ++k) {
    // Centres the row of slots with 300 units between them: one slot stands at 0, two at -150 and
    // 150, three at -300, 0 and 300. Four slots of 260 reach 580 units from the middle and still
    // fit the card's half width of 600; five would not. A count of zero or less still gives one
    // slot.
    float x = (static_cast<float>(k) - (std::max(1, menu.openStickerCount) - 1) / 2.0f) * 300;
    auto& slot = emptyImage(card, "NewSticker" + std::to_string(k + 1), {x, 0});
    slot.gameObject().rect.size = {260, 260};
    slot.gameObject().AddComponent<engine::Animator>().motion = motions::growIn(0.45f);
    reward.slots.emplace_back(&slot);
  }
  // Sent to the back of the card so that it shines from behind the slots. The radius is half the
  // side, which makes it a circle, 35 units wider than a slot on each side.
  decoration(panel(card, "NewStickersGlow", {0, 0}, {330, 330}, {1, 0.93f, 0.6f, 1}, 165))
      .gameObject()
      .SetSiblingIndex(0);
  auto& sparkle = node(card, "NewStickersSparkle", {0, 0}, {10, 10}).AddComponent<engine::ParticleSystem>();
  sparkle.style = engine::ParticleSystem::Style::Sparkle;
  sparkle.count = 60;
  reward.sparkle = &sparkle;
  auto& go = iconButton(card, "NewStickersGo", "Icons/next", {0, 250}, 160, style::kGrass);
  // The board comes over the screen the reward came over, and Back on it leads there.
  go.onClick.Bind(panels, "Hide", {"pnNewStickers"});
  // Bound after Hide, so the reward is already closed when the board opens.
  go.onClick.Bind(panels, "Show", {"pnStickers"});
  closeButton(card, "NewStickersClose", "close", {500, -260}, panels, shade);  // inside the corner
  helpButton(card, "NewStickersHelp", {-500, -260}, 120);
  for (size_t k = 0; k < reward.slots.size(); ++k) {
    // There is one flyer for each slot, with the same index. They belong to the shade and are
    // added after the card, so they are drawn over it and do not depend on the card staying
    // visible.
    auto& flyer = emptyImage(shade, "FlyingSticker" + std::to_string(k + 1), {0, 0});
    flyer.gameObject().SetActive(false);
    reward.flyers.emplace_back(&flyer);
  }
  // The catalogue's counter when it is open, else the main menu's.
  auto& world = overlay.world();
  // The order of the names carries the preference, the catalogue first. A counter that does not
  // exist is left out, so the list may hold two entries, one or none.
  for (const char* counter : {"CatalogueStickers", "OpenStickers"})
    if (auto* object = world.FindIncludingInactive(counter)) {
      object->AddComponent<engine::Animator>().motion = motions::hopOnTrigger("Landed");
      reward.counters.emplace_back(object);
    }
  // Placed on the overlay and not on the shade, so that hiding the shade does not cut the sparkle
  // off.
  auto& landing = node(overlay, "StickerLanding", {0, 0}, {10, 10}).AddComponent<engine::ParticleSystem>();
  landing.style = engine::ParticleSystem::Style::Sparkle;
  landing.count = 50;
  reward.landingSparkle = &landing;
  shade.SetActive(false);
}

}  // namespace scene::menu
