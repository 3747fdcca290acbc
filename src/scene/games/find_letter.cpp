// The find-the-letter game: a 5 x 3 field of big letter tiles, the level's letter and picture on the
// left, the stars above the field and the answer line, one box a dash, below it.
#include "scene/games/find_letter.h"

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "games/letters/ItemLetterBoard.h"
#include "menu/MenuHandler.h"
#include "scene/games/answer_slots.h"
#include "scene/games/corners.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

constexpr int kLetterColumns = 5;
constexpr int kLetterRows = 3;
// Sets both the game's word count and the number of answer boxes, which must agree: AnswerSlots
// has nowhere to show a character beyond its last box.
constexpr int kWordCount = 3;
constexpr float kLetterCell = 196;
constexpr float kLetterGap = 22;
constexpr float kFieldX = 230;
constexpr float kLeftX = -650;
constexpr engine::Color kBlack{0, 0, 0, 1};

// The tile is created at {0, 0} and without a letter; the grid gives it its place. Its own panel
// serves as backgroundImage, so colouring the background colours the whole tile.
Letter& letterTile(engine::GameObject& field, int index, engine::World& world) {
  auto& bg =
      panel(field, "Tile" + std::to_string(index), {0, 0}, {kLetterCell, kLetterCell}, style::kWhite, 40);
  auto& t = bg.gameObject().AddComponent<Letter>();
  t.backgroundImage = &bg;
  t.letterText = &label(bg.gameObject(), "Letter", "", {0, 0}, {kLetterCell, kLetterCell}, 140, kBlack);
  t.wrongColor = {0.93f, 0.27f, 0.27f, 1};
  t.correctSfx = world.resources().LoadClip("Music/Sfx/correct");
  t.wrongSfx = world.resources().LoadClip("Music/Sfx/wrong");
  return t;
}

void buildField(engine::GameObject& pn, ItemLetterBoard& game) {
  auto& world = pn.world();
  // The size leaves a gap around the outside as well as between tiles: 5 * 196 + 6 * 22 = 1112
  // wide and 3 * 196 + 4 * 22 = 676 high. With its centre at 230 the field begins at x -326, clear
  // of the picture card, which ends at -440.
  auto& field = panel(pn, "Field", {kFieldX, 0},
                      {kLetterColumns * kLetterCell + (kLetterColumns + 1) * kLetterGap,
                       kLetterRows * kLetterCell + (kLetterRows + 1) * kLetterGap},
                      {1, 1, 1, 0.4f}, 44)
                    .gameObject();
  auto& grid = field.AddComponent<engine::GridLayout>();
  grid.cellSize = {kLetterCell, kLetterCell};
  grid.spacing = {kLetterGap, kLetterGap};
  grid.columns = kLetterColumns;
  for (int i = 0; i < kLetterColumns * kLetterRows; ++i)
    game.letters.emplace_back(&letterTile(field, i, world));
  // Comes after the loop so that all fifteen tiles are there to be placed.
  grid.arrange();
  game.wordCount = kWordCount;
}

void buildLetterAndPicture(engine::GameObject& pn, ItemLetterBoard& game, engine::Color color) {
  // A rounded square, like the tiles: wide letters such as Щ and Ж keep their descenders inside.
  auto& letterButton = button(pn, "MainLetterButton", {kLeftX, -200}, {300, 300}, color, 70);
  game.mainLetterButton = &letterButton;
  game.letterTxt =
      &label(letterButton.gameObject(), "letterTxt", "", {0, 0}, {300, 300}, 210, style::captionOn(color));
  // Must be set before the picture is made, since its size is read from here. 380 inside a card of
  // 420 leaves a rim of 20.
  game.imageWidth = 380;
  auto& card = button(pn, "LvlImageButton", {kLeftX, 220}, {420, 420}, style::kCard, 60);
  game.lvlImageButton = &card;
  auto& image =
      panel(card.gameObject(), "lvlImage", {0, 0}, {game.imageWidth, game.imageWidth}, style::kWhite);
  image.drawPanel = false;
  // Taps on the picture pass to the card under it, which is the button.
  image.raycastTarget = false;
  game.lvlImage = &image;
}

void buildStars(engine::GameObject& pn, ItemLetterBoard& game) {
  auto& res = pn.world().resources();
  game.starSprite = res.LoadSprite("Icons/star");
  game.emptyStarSprite = res.LoadSprite("Icons/star_empty");
  // The stars stand at x 80, 230 and 380, so the middle one is over the centre of the field. They
  // begin empty, and the game holds both sprites to swap them.
  for (int i = 0; i < 3; ++i)
    game.stars.emplace_back(&picture(pn, "Star" + std::to_string(i + 1), "Icons/star_empty",
                                     {kFieldX + (i - 1) * 150.0f, -440}, {130, 130}));
  game.starColor = style::kSun;
}

// The answer line's label is the game's; the boxes show it, one character each.
void buildAnswerLine(engine::GameObject& pn, ItemLetterBoard& game, engine::Color color) {
  auto& line = node(pn, "AnswerLine", {kFieldX, 448}, {700, 150});
  game.answerText = &label(line, "answerText", "", {0, 0}, {700, 150}, 100, style::kInk);
  // The component is disabled, not the object: the label is no longer drawn, but its text can
  // still be written by the game and read by AnswerSlots.
  game.answerText->setEnabled(false);
  auto& slots = line.AddComponent<AnswerSlots>();
  slots.line = game.answerText;
  constexpr float kSlot = 140, kSlotGap = 30;
  for (int k = 0; k < kWordCount; ++k) {
    // Centres the row for whatever count is set: with three boxes the places are -170, 0 and 170.
    float x = (k - (kWordCount - 1) / 2.0f) * (kSlot + kSlotGap);
    auto& box = panel(line, "Slot" + std::to_string(k + 1), {x, 0}, {kSlot, kSlot}, style::kWhite, 30);
    box.raycastTarget = false;
    // The label has to be a direct child of its box, because AnswerSlots switches the label's
    // parent on and off. Placed straight under the line, it would take the whole line with it.
    slots.slots.emplace_back(
        &label(box.gameObject(), "SlotLetter", "", {0, 0}, {kSlot, kSlot}, 110, style::letterOn(color)));
  }
}

}  // namespace

// Builds the panel with everything the board refers to and hides it at the end. The colour comes
// from the game's look and is shared by the letter button and the answer characters.
engine::GameObject& buildLetterGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                         std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  auto& pn = panel(overlay, game.panel, {0, 0}, overlay.rect.size, {1, 0.91f, 0.94f, 1}).gameObject();
  pn.AddComponent<engine::AudioSource>();  // the board takes it as its own
  auto& board = pn.AddComponent<ItemLetterBoard>();
  const engine::Color color = lookOf(game.id).color;
  buildField(pn, board);
  buildLetterAndPicture(pn, board, color);
  buildStars(pn, board);
  buildAnswerLine(pn, board, color);
  auto& res = overlay.world().resources();
  for (int i = 1; i <= 6; ++i) board.correctSfx.push_back(res.LoadClip("Music/Praise/" + std::to_string(i)));

  buildGameCorners(pn, menu, board, {"ExitToMenu"}, "BackToLetterPanel", lockedButtons);
  // These two are read from the board, so buildLetterAndPicture must have filled them in by now.
  lockedButtons.insert(lockedButtons.end(), {board.lvlImageButton, board.mainLetterButton});
  pn.SetActive(false);
  return pn;
}

// The class is registered with a way to reach the current board, and the operations under the very
// names that buildLetterGamePanel passes to buildGameCorners. A name changed on one side has to
// change on the other.
void registerLetterGameOperations(engine::Registry& registry) {
  registry.addClass<ItemLetterBoard>("ItemLetterBoard", [] { return ItemLetterBoard::Instance.get(); });
  registry.add("ItemLetterBoard", "ExitToMenu", &ItemLetterBoard::ExitToMenu);
  registry.add("ItemLetterBoard", "BackToLetterPanel", &ItemLetterBoard::BackToLetterPanel);
}

}  // namespace scene::menu
