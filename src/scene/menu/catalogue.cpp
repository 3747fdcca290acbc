// The catalogue pnGameLevels: the letter grid in a scroll view under a header with the way back, the
// logo, the progress and the way to the sticker board; above the grid the note on locked letters.
#include <nlohmann/json.hpp>
#include <string>

#include "core/ruAlphabet.h"
#include "engine/animator.h"
#include "engine/ui/back_key.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "games/words/TrainerGameController.h"
#include "menu/GameLevelBlock.h"
#include "menu/LockedLetterNote.h"
#include "menu/MainLogo.h"
#include "menu/MenuHandler.h"
#include "menu/PanelGameLevels.h"
#include "menu/PanelSwitch.h"
#include "menu/menu_texts.h"
#include "scene/games/path_game_scenes.h"
#include "scene/menu/parts.h"
#include "scene/widgets/collection_motions.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// Two cells and their gap make a row of 2 * 820 + 40 = 1680, which leaves 80 of the grid's 1760
// free. A wider cell must still fit this sum.
constexpr engine::Vec2 kCatalogueCell{820, 200};
constexpr float kCellGap = 40;
constexpr float kRowGap = 22;
constexpr engine::Vec2 kGridView{1760, 840};
constexpr engine::Color kStarUnlit{0.45f, 0.5f, 0.62f, 0.35f};
constexpr engine::Color kVowel{0.9f, 0.12f, 0.25f, 1};
constexpr engine::Color kConsonant{0.12f, 0.4f, 0.9f, 1};

// A letter in a white circle, red for vowels and blue for the others (it is coloured when it is set).
class LetterColour : public engine::Component {
 public:
  // The text is read again on every LateUpdate, so the colour follows whatever letter is put in
  // the label, without the writer having to know of it. Whatever isVowel refuses turns blue.
  engine::Ref<engine::Text> label;
  void LateUpdate() override {
    if (label) label->color = ruAlphabet::isVowel(label->text) ? kVowel : kConsonant;
  }
};

// Maker of one grid row, handed to the grid as horizontalContainerTemplate. The width has room for
// exactly two cells, and the RowLayout places them, so the position given here does not matter.
engine::GameObject& buildRow(engine::GameObject& content) {
  auto& row = node(content, "LevelRow", {0, 0}, {kCatalogueCell.x * 2 + kCellGap, kCatalogueCell.y});
  row.AddComponent<engine::RowLayout>().spacing = kCellGap;
  return row;
}

// Maker of one letter's cell, handed to the grid as levelBlockTemplate. It builds the parts of
// every state at once, stars, lock and completed mark, and stores them in GameLevelBlock; nothing
// is chosen or hidden here.
engine::GameObject& buildCell(engine::GameObject& row) {
  auto& cell = panel(row, "LevelBlock", {0, 0}, kCatalogueCell, style::kWhite, 50).gameObject();
  cell.AddComponent<engine::Button>();
  auto& block = cell.AddComponent<GameLevelBlock>();
  decoration(panel(cell, "LetterCircle", {-300, 0}, {170, 170}, style::kPaper, 85));
  block.letterText = &label(cell, "letterText", "", {-300, -8}, {170, 170}, 106, kConsonant);
  cell.AddComponent<LetterColour>().label = block.letterText;
  // The stars of the path's games share the span that four of them fill, smaller when there are more.
  constexpr int kStars = GameLevelBlock::kCompleteStars;
  // The first and last star stay centred at -100 and 275 from four stars upwards, as 375 is three
  // steps of 125. Four stars are 105 wide; five would stand 93.75 apart and be 73.75 wide.
  constexpr float kStarStep = kStars > 4 ? 375.0f / (kStars - 1) : 125, kStar = kStarStep - 20;
  for (int i = 0; i < kStars; ++i) {
    auto& star = decoration(picture(cell, "Star" + std::to_string(i + 1), "Icons/star",
                                    {-100 + i * kStarStep, 0}, {kStar, kStar}));
    // Stars start dim, and their order in starImages is left to right.
    star.color = kStarUnlit;
    block.starImages.emplace_back(&star);
  }
  block.lockObject = &decoration(picture(cell, "lockObject", "Icons/lock", {90, 0}, {140, 140})).gameObject();
  // One parent holds the check and the trophy with its disc, so that switching completedObject
  // shows or hides them together.
  auto& done = node(cell, "completedObject", {0, 0}, kCatalogueCell);
  decoration(picture(done, "CompleteCheck", "Icons/check", {0, 0}, {130, 130}));
  decoration(panel(done, "CompleteTrophyBack", {220, 0}, {160, 160}, style::kWhite, 80));
  decoration(picture(done, "CompleteTrophy", "Icons/trophy", {220, 0}, {120, 120}));
  block.completedObject = &done;
  return cell;
}

// Sets up the scrolling area and hands the grid what it needs to fill it: the content object and
// the two makers for rows and cells. No letter is created here.
engine::ScrollView& buildGrid(engine::GameObject& catalogue, PanelGameLevels& grid) {
  auto& view = panel(catalogue, "LevelsScroll", {0, 105}, kGridView, engine::Color::clear());
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  scroll.vertical = true;
  // The height given here is only a start: with fitContent the column takes its size from the rows
  // put into it, which is what gives the view something to scroll.
  auto& content = node(view.gameObject(), "content", {0, 0}, {kGridView.x, kGridView.y});
  auto& column = content.AddComponent<engine::RowLayout>();
  column.vertical = true;
  column.spacing = kRowGap;
  column.padding = 20;
  column.fitContent = true;
  scroll.content = &content;
  grid.content = &content;
  grid.horizontalContainerTemplate = buildRow;
  grid.levelBlockTemplate = buildCell;
  grid.scroll = &scroll;
  return scroll;
}

// The logo button, the bubble to its right in which a letter appears, and the confetti centred on
// the logo. The logo ends at -485 and the bubble begins at -470, so they do not overlap.
void buildLogo(engine::GameObject& catalogue, std::shared_ptr<const CharactersModel> letters) {
  auto& logo = button(catalogue, "MainLogo", {-610, -450}, {250, 130}, style::kSun, 65);
  label(logo.gameObject(), "MainLogoText",
        "<color=#DB1A3B>А</color><color=#1F66E6>Б</color><color=#1F66E6>В</color>", {0, 4}, {250, 130}, 96,
        style::kWhite);
  auto& main = logo.gameObject().AddComponent<MainLogo>();
  logo.onClick.Bind(main, "Click");
  auto& bubble =
      panel(catalogue, "letterBackground", {-400, -450}, {140, 140}, style::kWhite, 70).gameObject();
  bubble.AddComponent<engine::Animator>().motion = motions::growIn(0.3f);
  main.letterBackground = &bubble;
  main.textItemText = &label(bubble, "textItemText", "", {0, 4}, {140, 140}, 110, style::kInk);
  main.CharactersModel = std::move(letters);
  // The logo borrows the typing trainer's colouring function, so a change to
  // TrainerGameController::ChangeColor shows here too.
  main.changeColor = &TrainerGameController::ChangeColor;
  main.Source = &logo.gameObject().AddComponent<engine::AudioSource>();
  main.winSound = catalogue.world().resources().LoadClip("Music/Sfx/win");
  auto& confetti =
      node(catalogue, "LogoConfetti", {-610, -450}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 120;
  main.confetti = &confetti;
}

// "Finish А and Б opens", with the games already passed at А.
LockedLetterNote& buildLockedNote(engine::GameObject& catalogue, PanelSwitch& panels) {
  // The shade is as large as the catalogue and is the object that is shown and hidden; the note,
  // its sound and its speech all live on it. The card lies on top as a child.
  auto& shade = panel(catalogue, "LockedLetterNote", {0, 0}, catalogue.rect.size, style::kShade).gameObject();
  shade.AddComponent<engine::BackKeyHandler>();
  auto& note = shade.AddComponent<LockedLetterNote>();
  auto& card = panel(shade, "LockedNoteCard", {0, 0}, {1150, 700}, style::kWhite, 60).gameObject();
  card.AddComponent<engine::Button>();  // a tap on the card stays on it

  auto& finish = button(card, "finishButton", {-270, -60}, {300, 300}, style::kGrass, 150);
  finish.gameObject().AddComponent<engine::Animator>().motion = motions::breathe(0.07f, 1.1f);
  note.finishButton = &finish;
  note.finishLetter = &label(finish.gameObject(), "finishLetter", "", {0, 6}, {300, 300}, 210,
                             style::captionOn(style::kGrass));
  decoration(picture(card, "LockedNoteArrow", "Icons/next", {30, -60}, {150, 150}));
  decoration(panel(card, "LockedCircle", {300, -60}, {260, 260}, {0.82f, 0.85f, 0.9f, 1}, 130));
  note.opensLetter = &label(card, "opensLetter", "", {300, -54}, {260, 260}, 180, {0.42f, 0.47f, 0.56f, 1});
  decoration(picture(card, "LockedNoteLock", "Icons/lock", {440, 95}, {100, 100}));  // clear of the letter

  // The games whose stars open the next letter, in the order of the menu's launchers: a game beside the
  // path has no say in it.
  // Their chips share the span that four of them fill, smaller when there are more.
  constexpr float kChipStep = kGamesOnPath > 4 ? 450.0f / (kGamesOnPath - 1) : 150, kChip = kChipStep - 20;
  // gamePassedMarks and gameTasks grow together, one entry per slot, and connectCatalogue later
  // adds the launchers in the same order. Entry n of all three must mean the same game, so nothing
  // may be skipped in this loop.
  for (size_t slot = 0; slot < kGamesOnPath; ++slot) {
    const PathGame& game = *kPathOnlyGames[slot];
    // The chips are centred on x = -270, under the finish button. Dividing by 2.0f keeps the half
    // for an even count: four chips stand at -495, -345, -195 and -45.
    engine::Vec2 at{(static_cast<float>(slot) - (kGamesOnPath - 1) / 2.0f) * kChipStep - 270, 210};
    const GameLook& look = lookOf(game.id);
    auto& chip = decoration(
        panel(card, std::string("NoteGame") + game.launcher, at, {kChip, kChip}, look.color, kChip * 4 / 13));
    // Corner and icon scale with the chip: at the full 130 they are 40 and 84.
    const float icon = kChip * 84 / 130;
    decoration(picture(chip.gameObject(), "NoteGameIcon", std::string("Icons/") + look.icon, {0, 0},
                       {icon, icon}));
    note.gamePassedMarks.emplace_back(
        &decoration(picture(chip.gameObject(), "NoteGamePassed", "Icons/check", {42, 42}, {70, 70}))
             .gameObject());
    note.gameTasks.push_back(std::string("task_") + game.task);
  }
  closeButton(card, "LockedNoteClose", "close", {480, -255}, panels, shade);
  helpButton(card, "LockedNoteHelp", {-500, -275}, 100);
  note.source = &shade.AddComponent<engine::AudioSource>();
  // The spoken explanation depends on the letter still to be finished, so the clip is looked up by
  // its index when needed instead of being loaded here.
  note.lockedClip = [](int finishIndex) { return menuTexts::saySound("letter_locked", finishIndex); };
  // The text is asked for at the moment of speaking, because it depends on the letter the note is
  // about. Capturing the note by reference relies on it living on the same shade as the speech.
  speaks(
      shade, [&note] { return note.explanation(); }, false);
  shade.SetActive(false);
  return note;
}

}  // namespace

// Builds the catalogue hidden and fills both the grid's fields and those of the menu that show
// progress. The launchers and the game panel are not set here: connectCatalogue has to follow
// before the grid can use them.
PanelGameLevels& buildCatalogue(engine::GameObject& menuLayer, MenuHandler& menu, PanelSwitch& panels,
                                std::shared_ptr<const CharactersModel> letters) {
  auto& catalogue =
      panel(menuLayer, "pnGameLevels", {0, 0}, menuLayer.rect.size, {0.93f, 0.96f, 1, 1}).gameObject();
  menu.pnGameLevels = &catalogue;
  decoration(picture(catalogue, "CatalogueBackground", "Sprites/bg2", {0, 0}, menuLayer.rect.size));
  label(catalogue, "CatalogueTitle", "Все буквы", {0, -475}, {600, 110}, 84, style::kInk);
  menu.progress = &label(catalogue, "progress", "", {0, -385}, {600, 60}, 38, style::kInk);
  menu.cancelMenu = &closeButton(catalogue, "cancelMenu", "back", {-840, -450}, panels, catalogue);

  auto& grid = catalogue.AddComponent<PanelGameLevels>();
  grid.menuHandler = &menu;
  auto& res = catalogue.world().resources();
  grid.source = &catalogue.AddComponent<engine::AudioSource>();
  grid.clickSound = res.LoadClip("Music/Sfx/click");
  grid.lockedSound = res.LoadClip("Music/Sfx/locked");
  buildGrid(catalogue, grid);

  auto& passed = panel(catalogue, "LettersPassed", {560, -450}, {250, 120}, style::kCard, 60).gameObject();
  decoration(picture(passed, "LettersPassedIcon", "Icons/check", {-70, 0}, {80, 80}));
  grid.progressText = &label(passed, "progressText", "", {40, 0}, {160, 100}, 52, style::kInk);
  auto& stickers = iconButton(catalogue, "CatalogueStickers", "Icons/gift", {810, -450}, 150, style::kBerry);
  // Panels are addressed by object name, so this string must match the name of the sticker board's
  // object.
  stickers.onClick.Bind(panels, "Show", {"pnStickers"});
  // Under the button, not on its edge.
  auto& badge = decoration(panel(catalogue, "StickerBadge", {810, -349}, {120, 50}, style::kInk, 25));
  menu.stickerCountBadge =
      &label(badge.gameObject(), "stickerCountBadge", "", {0, 0}, {120, 52}, 36, style::kWhite);

  // This is the last use of letters; after the move the pointer is empty.
  buildLogo(catalogue, std::move(letters));
  helpButton(catalogue, "CatalogueHelp", {370, -450}, 110);  // before the note, which covers it
  // The note is built as the last visible child, since later children are drawn over earlier ones
  // and it must cover the header and the grid.
  grid.lockedNote = &buildLockedNote(catalogue, panels);
  catalogue.AddComponent<engine::BackKeyHandler>();
  speaks(catalogue, {"catalogue"});
  catalogue.SetActive(false);
  return grid;
}

// Call this after buildGamePanel, which fills menu.lvlSpawner and menu.pnGame; earlier there is
// nothing to pass on. The grid and the note receive the same launchers, those of the games on the
// path and not the side games.
void connectCatalogue(PanelGameLevels& catalogue, MenuHandler& menu) {
  catalogue.levelSpawners = menu.lvlSpawner;
  catalogue.gameCatalogPanel = menu.pnGame;
  if (catalogue.lockedNote) catalogue.lockedNote->launchers = menu.lvlSpawner;
}

}  // namespace scene::menu
