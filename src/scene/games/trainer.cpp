// The typing trainer TrainerHud: the typed letters above a Russian keyboard in ЙЦУКЕН rows, with space,
// backspace and the close button.
#include <string>

#include "engine/ui/back_key.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "games/words/TrainerGameController.h"
#include "games/words/russian_keyboard.h"
#include "scene/games/collection_screens.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/letter_row.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// Sizes are in the overlay's units, with 0,0 at the centre and y growing downwards. Two
// neighbouring keys stand kKey + kKeyGap = 140 apart.
constexpr float kKey = 128;
constexpr float kKeyGap = 12;
constexpr float kFirstRowY = -75;
constexpr engine::Vec2 kTile{110, 140};
constexpr engine::Color kStrip{0.88f, 0.92f, 1, 1};

// The controller gets this function as its TrainerTextItem, the maker of one letter tile in the
// row. The caption starts empty and has to be filled by whoever asks for the tile.
engine::GameObject& buildTile(engine::GameObject& row) {
  auto& tile = button(row, "TrainerTextItem", {0, 0}, kTile, style::kWhite, 24).gameObject();
  label(tile, "TrainerTextItemText", "", {0, 4}, kTile, 100, style::kInk);
  return tile;
}

engine::Button& key(engine::GameObject& hud, const std::string& name, const std::string& caption,
                    engine::Vec2 pos, engine::Vec2 size, int fontSize) {
  auto& b = button(hud, name, pos, size, style::kWhite, 28);
  label(b.gameObject(), name + "Label", caption, {0, 4}, size, fontSize, style::kInk);
  return b;
}

// Lays out the rows from russianKeyboard::rows(), so a change there moves backspace and space
// along. Buttons are added row by row, left to right. No click is bound here; the view only
// receives the buttons.
void buildKeyboard(engine::GameObject& hud, TrainerGameView& view) {
  const auto& rows = russianKeyboard::rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    // There is one gap fewer than there are keys: 11 keys take 11 * 140 - 12 = 1528.
    float width = static_cast<float>(rows[r].size()) * (kKey + kKeyGap) - kKeyGap;
    // The addition of 280 is two more key steps, so the letters and backspace are centred
    // together. With 9 letters the last row is 1248 + 280 = 1528 wide, as wide as a row of 11.
    if (r + 1 == rows.size()) width += 2 * kKey + 2 * kKeyGap;  // the backspace key ends the last row
    // Rows are 128 + 24 = 152 apart: -75, 77, 229.
    float y = kFirstRowY + static_cast<float>(r) * (kKey + 2 * kKeyGap);
    for (size_t k = 0; k < rows[r].size(); ++k) {
      float x = -width / 2 + kKey / 2 + static_cast<float>(k) * (kKey + kKeyGap);
      view.Buttons.emplace_back(&key(hud, "Key" + rows[r][k], rows[r][k], {x, y}, {kKey, kKey}, 84));
    }
    if (r + 1 == rows.size()) {
      auto& erase = iconButton(hud, "Backspace", "Icons/back", {width / 2 - kKey, y}, kKey, style::kOrange);
      // iconButton makes a square, so the size is set afterwards: two keys and the gap between
      // them, 268 wide. The corner radius is then matched to the 28 of the letter keys.
      erase.gameObject().rect.size = {2 * kKey + kKeyGap, kKey};
      erase.gameObject().GetComponent<engine::Image>()->cornerRadius = 28;
      view.Backspace = &erase;
    }
  }
  // Space takes the place of one more row: after three rows y is -75 + 3 * 152 = 381.
  float spaceY = kFirstRowY + static_cast<float>(rows.size()) * (kKey + 2 * kKeyGap);
  view.Space = &button(hud, "Space", {0, spaceY}, {900, kKey}, style::kWhite, 28);
  panel(view.Space->gameObject(), "SpaceMark", {0, 18}, {300, 16}, {0.75f, 0.78f, 0.88f, 1}, 8)
      .raycastTarget = false;
}

void buildTypedLine(engine::GameObject& hud, TrainerGameView& view) {
  panel(hud, "TypedStrip", {0, -370}, {1520, 180}, kStrip, 40).raycastTarget = false;
  LetterRow letters = letterRow(hud, {.strip = "TypedLetters",
                                      .row = "lettersGroup",
                                      .centre = {0, -370},
                                      .size = {1480, 160},
                                      .colour = engine::Color::clear(),
                                      .letterHeight = kTile.y,
                                      .spacing = 10,
                                      .padding = 10});
  view.lettersGroup = &letters.row;
  view.lettersScroll = &letters.scroll;

  // The typed text, its end in view: a right-aligned line in a window that cuts off the start.
  auto& window = node(hud, "InputTextWindow", {0, -235}, {1480, 70});
  window.AddComponent<engine::ScrollView>();
  // The label's right edge must meet the window's: -4260 + 10000 / 2 = 740 = 1480 / 2. Changing
  // either width means recomputing the x.
  auto& text = label(window, "InputText", "", {-4260, 0}, {10000, 70}, 50, style::kInk);
  text.alignment = engine::Text::Align::Right;
  // Wrapping would break the line and lose its end from view; without rich text the typed
  // characters are drawn as they are instead of being read as tags.
  text.wrap = false;
  text.richText = false;
  view.InputText = &text;
}

}  // namespace

// The controller sits on TrainerGame, which stays active, while only its child TrainerHud is
// hidden. The openGame button comes from the caller and lies outside the hud, so it can be pressed
// while the trainer is closed.
TrainerGameController& buildTrainer(engine::GameObject& overlay, engine::Button& openGame,
                                    std::shared_ptr<const CharactersModel> letters) {
  auto& game = node(overlay, "TrainerGame", {0, 0}, overlay.rect.size);
  auto& trainer = game.AddComponent<TrainerGameController>();
  trainer.OpenGame = &openGame;
  trainer.CharactersModel = std::move(letters);
  trainer.Source = &game.AddComponent<engine::AudioSource>();
  trainer.backspaceSound = overlay.world().resources().LoadClip("Music/button2");
  trainer.TrainerTextItem = buildTile;

  auto& hud = panel(game, "TrainerHud", {0, 0}, overlay.rect.size, {0.96f, 0.95f, 1, 1}).gameObject();
  trainer.TrainerHud = &hud;
  auto& view = hud.AddComponent<TrainerGameView>();
  trainer.View = &view;
  // Both builders fill the same view: this one the letter row and the text line, the next one the
  // keys.
  buildTypedLine(hud, view);
  buildKeyboard(hud, view);
  trainer.CloseGame = &iconButton(hud, "CloseGame", "Icons/close", {850, -460}, 120, style::kCard);
  hud.AddComponent<engine::BackKeyHandler>().onBack.Bind(trainer, "Close");
  hud.AddComponent<TrainerKeys>().trainer = &trainer;
  speaks(hud, {"trainer"});
  helpButton(hud, "TrainerHelp", {-850, -460}, 120);
  hud.SetActive(false);
  return trainer;
}

}  // namespace scene::menu
