// The letter path game: a 6 x 4 board of big letter tiles, the round's picture and letter on the left,
// the stars and the traced letters above and below the board.
#include "scene/games/letter_path.h"

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "games/letters/LetterBoard.h"
#include "menu/MenuHandler.h"
#include "scene/games/corners.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

constexpr int kPathColumns = 6;
constexpr int kPathRows = 4;
constexpr float kPathCell = 170;
constexpr float kPathGap = 10;

// Tile indices run row by row from the top left; every path is a snake of side-by-side neighbours.
const std::vector<std::vector<int>> kPaths = {
    {0, 1, 2, 3, 4, 5, 11, 17, 23},
    {18, 12, 6, 7, 8, 14, 20, 21, 22, 16, 10},
    {1, 7, 13, 19, 20, 21, 15, 9, 3},
    {5, 4, 10, 16, 15, 14, 20, 19, 18},
    {6, 7, 13, 14, 15, 9, 10, 11},
};

LetterTile& pathTile(engine::GameObject& board, int index, engine::World& world) {
  auto& bg = panel(board, "Tile" + std::to_string(index), {0, 0}, {kPathCell, kPathCell}, style::kWhite, 34);
  auto& t = bg.gameObject().AddComponent<LetterTile>();
  t.backgroundImage = &bg;
  t.letterText = &label(bg.gameObject(), "Letter", "", {0, 0}, {kPathCell, kPathCell}, 120, style::kInk);
  t.backgroundNormalColor = style::kWhite;
  t.letterSelectedColor = style::kWhite;
  t.selectSfx = world.resources().LoadClip("Music/Sfx/click");
  return t;
}

// The board object holds the game, the grid and the tiles, so that a stroke's drag reaches the game.
LetterBoard& buildBoard(engine::GameObject& pn) {
  auto& world = pn.world();
  auto& board = panel(pn, "Board", {230, 30},
                      {kPathColumns * kPathCell + (kPathColumns + 1) * kPathGap,
                       kPathRows * kPathCell + (kPathRows + 1) * kPathGap},
                      {1, 1, 1, 0.35f}, 40)
                    .gameObject();
  auto& grid = board.AddComponent<engine::GridLayout>();
  auto& game = board.AddComponent<LetterBoard>();
  grid.cellSize = {kPathCell, kPathCell};
  grid.spacing = {kPathGap, kPathGap};
  grid.columns = kPathColumns;
  for (int i = 0; i < kPathColumns * kPathRows; ++i)
    game.letterTiles.emplace_back(&pathTile(board, i, world));
  grid.arrange();
  for (const auto& indices : kPaths) {
    LetterPath path;
    for (int i : indices) path.pathTiles.push_back(game.letterTiles[i]);
    game.paths.push_back(std::move(path));
  }
  return game;
}

void buildPictureAndLetter(engine::GameObject& pn, LetterBoard& game) {
  game.lvlImage = &panel(pn, "LvlImage", {-650, -90}, {game.imageWidth, game.imageWidth}, style::kWhite);
  game.lvlImage->drawPanel = false;
  game.lvlImageButton =
      &button(pn, "LvlImageButton", {-650, -90}, {game.imageWidth, game.imageWidth}, style::kCard, 40);
  game.lvlImageButton->gameObject().GetComponent<engine::Image>()->drawPanel = false;
  // A rounded square, like the tiles: wide letters such as Щ and Ж keep their descenders inside.
  auto& letterButton = button(pn, "MainLetterButton", {-650, 320}, {240, 240}, style::kSky, 56);
  game.mainLetterButton = &letterButton;
  game.mainLetter = &label(letterButton.gameObject(), "MainLetter", "", {0, 0}, {240, 240}, 150,
                           style::captionOn(style::kSky));
}

void buildStarsAndLine(engine::GameObject& pn, LetterBoard& game) {
  auto& res = pn.world().resources();
  game.starSprite = res.LoadSprite("Icons/star");
  game.emptyStarSprite = res.LoadSprite("Icons/star_empty");
  for (int i = 0; i < 3; ++i)
    game.stars.emplace_back(&picture(pn, "Star" + std::to_string(i + 1), "Icons/star_empty",
                                     {80 + i * 150.0f, -440}, {130, 130}));
  game.starColor = style::kSun;
  game.selectedLetters = &label(pn, "SelectedLetters", "", {230, 470}, {1090, 110}, 80, style::kInk);
}

void buildSounds(engine::GameObject& pn, LetterBoard& game) {
  auto& res = pn.world().resources();
  game.audioSource = &game.gameObject().AddComponent<engine::AudioSource>();
  game.wrongPath = res.LoadClip("Music/Sfx/wrong");
  for (int i = 1; i <= 6; ++i) game.correctSfx.push_back(res.LoadClip("Music/Praise/" + std::to_string(i)));
}

}  // namespace

engine::GameObject& buildPathGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                       std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  auto& pn = panel(overlay, game.panel, {0, 0}, overlay.rect.size, {0.85f, 0.93f, 1, 1}).gameObject();
  auto& board = buildBoard(pn);
  buildPictureAndLetter(pn, board);
  buildStarsAndLine(pn, board);
  buildSounds(pn, board);

  // The exit opens this game again, so it shows what it does: play the letter once more from the start.
  buildGameCorners(pn, menu, board, {"ExitToMenu", "RestartButton", "Icons/loop"}, "BackToLetterPanel",
                   lockedButtons);
  board.gamePn = &pn;
  lockedButtons.insert(lockedButtons.end(), {board.lvlImageButton, board.mainLetterButton});
  pn.SetActive(false);
  return pn;
}

void registerPathGameOperations(engine::Registry& registry) {
  registry.addClass<LetterBoard>("LetterBoard", [] { return LetterBoard::Instance.get(); });
  registry.add("LetterBoard", "StartLevel", &LetterBoard::StartLevel);
  registry.add("LetterBoard", "ExitToMenu", &LetterBoard::ExitToMenu);
  registry.add("LetterBoard", "BackToLetterPanel", &LetterBoard::BackToLetterPanel);
}

}  // namespace scene::menu
