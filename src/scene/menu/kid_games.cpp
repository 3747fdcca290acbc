// The kid games bought with stars (kidsGamesPn) and the note shown when the stars do not suffice (starInfo).
#include <nlohmann/json.hpp>

#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "games/letters/LevelSpawner.h"
#include "menu/KidGamesPanel.h"
#include "menu/MenuHandler.h"
#include "menu/PanelSwitch.h"
#include "scene/games/kid_scenes.h"
#include "scene/menu/parts.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// Returns the shade, not the card. Callers add their parts to the shade, after the card, so these
// are drawn over it. Both share one centre, so positions count from the middle of the card: 1100
// by 760 reaches 550 sideways and 380 up and down.
engine::GameObject& dialog(engine::GameObject& layer, const char* name, engine::Vec2 size) {
  auto& shade = panel(layer, name, {0, 0}, layer.rect.size, style::kShade).gameObject();
  shade.AddComponent<engine::BackKeyHandler>();
  panel(shade, std::string(name) + "Card", {0, 0}, size, style::kWhite, 60);
  return shade;
}

// A caption, a star icon and a number: "У тебя ⭐ 9".
engine::Text& starCount(engine::GameObject& parent, const char* name, const char* caption,
                        const std::string& text, engine::Vec2 pos) {
  // The three parts meet around the icon, which spans 30 to 120. The caption is right-aligned and
  // ends at -120 + 150 = 30; the number is left-aligned and starts at 195 - 70 = 125. Texts of any
  // length thus keep close to the star.
  auto& row = node(parent, std::string(name) + "Row", pos, {560, 110});
  label(row, std::string(name) + "Caption", caption, {-120, 0}, {300, 100}, 52, style::kInk).alignment =
      engine::Text::Align::Right;
  picture(row, std::string(name) + "Icon", "Icons/star", {75, 0}, {90, 90});
  auto& number = label(row, name, text, {195, 0}, {140, 100}, 60, style::kInk);
  number.alignment = engine::Text::Align::Left;
  // The number's label is returned so that a balance can be rewritten later; the price row ignores
  // it.
  return number;
}

LevelSpawner& balloonLauncher(engine::GameObject& parent, MenuHandler& menu) {
  auto& object = node(parent, "BalloonLauncher", {0, 40}, {440, 320});
  auto& launcher = object.AddComponent<LevelSpawner>();
  auto& play = button(object, "PlayGame", {0, 0}, {440, 320}, style::kSky, 60);
  picture(play.gameObject(), "BalloonIcon", "Icons/balloon", {0, -50}, {160, 160}).raycastTarget = false;
  label(play.gameObject(), "BalloonTitle", "Шарики", {0, 100}, {420, 90}, 56, style::captionOn(style::kSky));
  launcher.PlayGame = &play;
  launcher.levelKey = "BalloonGame";
  // With loadScene the game is a scene of its own, not a panel. Its numbers begin at startIndex,
  // which must stay the same constant that registerKidScenes counts from.
  launcher.loadScene = true;
  launcher.startIndex = kKidSceneStart;
  // The callback outlives this function, so it keeps a Ref and checks it: without a menu no stars
  // are taken.
  engine::Ref<MenuHandler> payee = &menu;
  launcher.payForGame = [payee] {
    if (payee) payee->RemoveStars();
  };
  launcher.levelClickSfx = parent.world().resources().LoadClip("Music/Sfx/click");
  return launcher;
}

}  // namespace

void buildKidGamesPanels(engine::GameObject& menuLayer, MenuHandler& menu, PanelSwitch& panels) {
  auto& kids = dialog(menuLayer, "kidsGamesPn", {1100, 760});
  menu.kidsGamesPn = &kids;
  label(kids, "KidGamesTitle", "Игры за звёзды", {0, -290}, {900, 110}, 72, style::kInk);
  auto& kidsLogic = kids.AddComponent<KidGamesPanel>();
  // The menu and the panel's own logic point to one and the same label, so either of them may
  // write the balance.
  menu.allStarCount = kidsLogic.balanceText = &starCount(kids, "allStarCount", "У тебя", "", {-40, -185});
  kidsLogic.launchers.emplace_back(&balloonLauncher(kids, menu));
  // The price row and the text of the starInfo note read the same kKidsGamesPrice, so they cannot
  // differ.
  starCount(kids, "BalloonPrice", "Цена", std::to_string(kKidsGamesPrice), {-40, 270});
  closeButton(kids, "kidsGamesClose", "close", {480, -310}, panels, kids);
  speaks(kids, {"kid_games"});
  helpButton(kids, "kidsGamesHelp", {-480, -310}, 110);
  kids.SetActive(false);

  auto& info = dialog(menuLayer, "starInfo", {1100, 720});
  menu.starInfo = &info;
  label(info, "StarInfoTitle", "Нужно больше звёзд!", {0, -250}, {800, 110}, 72, style::kInk);
  helpButton(info, "starInfoHelp", {-480, -290}, 110);
  // The price is inserted but the word after it is fixed: «звёзд» suits 9 or 12, not 2 or 21. The
  // 3 stars for a win are plain text and follow no constant.
  label(info, "StarInfoText",
        "Игра стоит " + std::to_string(kKidsGamesPrice) + " звёзд.\nЗа каждую победу — 3 звезды!", {0, -85},
        {1000, 170}, 46, style::kInk);
  // Here KidGamesPanel gets only a balance label and no launchers, as this note offers no game.
  menu.allStarCount2 = info.AddComponent<KidGamesPanel>().balanceText =
      &starCount(info, "allStarCount2", "У тебя", "", {-40, 70});
  auto& ok = textButton(info, "StarInfoOk", "Хорошо", {0, 245}, {400, 130}, style::kGrass, 60);
  // The name must equal the one given to dialog above, as Hide finds the panel by it.
  ok.onClick.Bind(panels, "Hide", {"starInfo"});
  speaks(info, {"need_stars"});
  info.SetActive(false);
}

}  // namespace scene::menu
