// The letter's game panel pnGame: the current letter large between its neighbours, the four game
// buttons with their launchers, the star total and the games-left line.
#include <nlohmann/json.hpp>

#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "games/letters/LevelSpawner.h"
#include "menu/MenuHandler.h"
#include "menu/PanelSwitch.h"
#include "scene/games/path_game_scenes.h"
#include "scene/menu/parts.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// The letter with its neighbours in a row, the game cards under it, with room between them for a finger.
// The cards share a row as wide as five of 344 with their gaps, within the narrowest screen; more cards are
// narrower, their titles smaller.
constexpr float kCardGap = 22, kWideCard = 344, kCardRow = 5 * kWideCard + 4 * kCardGap;
constexpr float kCardStep = (kCardRow + kCardGap) / kPathGames.size(), kCardWidth = kCardStep - kCardGap;
constexpr float kCardHeight = 400;
constexpr int kTitleSize = static_cast<int>(44 * kCardWidth / kWideCard);
constexpr float kBadgeAt = kCardWidth / 2 - 60;
constexpr float kLetterRowY = -195, kCardsY = 225;
constexpr float kLetterCard = 330;
constexpr engine::Color kStepOff{0.78f, 0.8f, 0.86f, 1};

// An arrow to a neighbouring letter that cannot be pressed looks so: grey, and instead of the letter
// the mark of why (a lock on the way to a letter still closed, a plain arrow before А).
class StepButtonLook : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> face;
  engine::Ref<engine::GameObject> letter, mark;
  engine::Color live;

  void LateUpdate() override {
    bool on = button && button->interactable;
    if (face) face->color = on ? live : kStepOff;
    if (letter) letter->SetActive(on);
    if (mark) mark->SetActive(!on);
  }
};

LevelSpawner& buildLauncher(engine::GameObject& parent, const PathGame& game, float x) {
  const GameLook& look = lookOf(game.id);
  auto& object = node(parent, game.launcher, {x, kCardsY}, {kCardWidth, kCardHeight});
  auto& launcher = object.AddComponent<LevelSpawner>();
  auto& play = button(object, "PlayGame", {0, 0}, {kCardWidth, kCardHeight}, look.color, 60);
  picture(play.gameObject(), "GameIcon", std::string("Icons/") + look.icon, {0, -40}, {170, 170})
      .raycastTarget = false;
  label(play.gameObject(), "GameTitle", game.title, {0, 120}, {kCardWidth - 20, 90}, kTitleSize,
        style::captionOn(look.color));
  panel(object, "LetterBadge", {-kBadgeAt, -140}, {110, 110}, style::kWhite, 55).raycastTarget = false;
  auto& letter =
      label(object, "lastOpenLetter", "", {-kBadgeAt, -140}, {110, 110}, 70, style::letterOn(look.color));
  auto& passed = picture(object, "PassGameImage", "Icons/check", {kBadgeAt, -140}, {110, 110});
  passed.raycastTarget = false;

  auto& res = parent.world().resources();
  launcher.PlayGame = &play;
  launcher.levelKey = game.starPrefix;
  launcher.lastOpenLetter = &letter;
  launcher.PassGameImage = &passed.gameObject();
  launcher.gamePn = parent.world().FindIncludingInactive(game.panel);
  launcher.prefKey = game.letterKey;
  launcher.levelClickSfx = res.LoadClip("Music/Sfx/click");
  launcher._source = &object.AddComponent<engine::AudioSource>();
  launcher.taskPhrase = std::string("task_") + game.task;
  return launcher;
}

engine::Text& letterButton(engine::GameObject& parent, const char* name, const char* labelName,
                           engine::Vec2 pos, float size, engine::Color color, int fontSize,
                           const char* offMark, engine::Ref<engine::Button>& field) {
  auto& b = button(parent, name, pos, {size, size}, color, size / 2);
  field = &b;
  auto& letter =
      label(b.gameObject(), labelName, "", {0, 0}, {size, size}, fontSize, style::captionOn(color));
  auto& mark =
      picture(b.gameObject(), std::string(name) + "Off", offMark, {0, 0}, {size * 0.5f, size * 0.5f});
  mark.raycastTarget = false;
  auto& look = b.gameObject().AddComponent<StepButtonLook>();
  look.button = &b;
  look.face = b.gameObject().GetComponent<engine::Image>();
  look.letter = &letter.gameObject();
  look.mark = &mark.gameObject();
  look.live = color;
  return letter;
}

}  // namespace

void buildGamePanel(engine::GameObject& menuLayer, MenuHandler& menu, PanelSwitch& panels) {
  auto& pn = panel(menuLayer, "pnGame", {0, 0}, menuLayer.rect.size, {0.95f, 0.97f, 1, 1}).gameObject();
  menu.pnGame = &pn;
  // Back leads where the panel was opened from (the menu or the catalogue); the letters' button opens
  // the catalogue in its place.
  closeButton(pn, "pnGameClose", "back", {-840, -440}, panels, pn);
  auto& letters = button(pn, "pnGameCatalogue", {-525, -440}, {160, 110}, style::kSun, 55);
  label(letters.gameObject(), "pnGameCatalogueText",
        "<color=#DB1A3B>А</color><color=#1F66E6>Б</color><color=#1F66E6>В</color>", {0, 4}, {160, 110}, 66,
        style::kWhite);
  letters.onClick.Bind(panels, "Show", {"pnGameLevels"});
  letters.onClick.Bind(panels, "Hide", {"pnGame"});
  menu.currentWord2 = &label(pn, "currentWord2", "", {0, -440}, {880, 120}, 72, style::kInk);

  auto& stars = panel(pn, "StarTotal", {790, -440}, {260, 120}, style::kCard, 60);
  picture(stars.gameObject(), "StarTotalIcon", "Icons/star", {-70, 0}, {90, 90});
  menu.starsText = &label(stars.gameObject(), "starsText", "", {45, 0}, {150, 100}, 60, style::kInk);

  menu.leftText = &letterButton(pn, "_prefLevelButton", "leftText", {-470, kLetterRowY}, 210, style::kSun,
                                120, "Icons/back", menu._prefLevelButton);
  menu.rightText = &letterButton(pn, "_nextLevelButton", "rightText", {470, kLetterRowY}, 210, style::kSun,
                                 120, "Icons/lock", menu._nextLevelButton);
  auto& board =
      button(pn, "boardLetterButton", {0, kLetterRowY}, {kLetterCard, kLetterCard}, style::kWhite, 70);
  menu.boardLetterButton = &board;
  menu.currentWord =
      &label(board.gameObject(), "currentWord", "", {0, 0}, {kLetterCard, kLetterCard}, 260, style::kInk);

  const float middle = static_cast<float>(kPathGames.size() - 1) / 2;
  for (size_t g = 0; g < kPathGames.size(); ++g) {
    auto& launcher = buildLauncher(pn, kPathGames[g], (static_cast<float>(g) - middle) * kCardStep);
    (kPathGames[g].onPath ? menu.lvlSpawner : menu.sideSpawners).emplace_back(&launcher);
  }
  menu.wordProgressTxt = &label(pn, "wordProgressTxt", "", {0, 480}, {1700, 90}, 48, style::kInk);
  pn.AddComponent<engine::BackKeyHandler>();
  speaks(pn, [&menu] { return menu.letterPanelTask(); });
  helpButton(pn, "pnGameHelp", {-680, -440}, 120);
  pn.SetActive(false);
}

}  // namespace scene::menu
