// The main menu: the way to the talking alphabet, to the learning path and to the kid games, the
// progress summary and the sticker counter; then the catalogue, the game panel and the overlays.
#include "alphabet/gamemanager.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/MenuHandler.h"
#include "menu/PanelSwitch.h"
#include "scene/menu_parts.h"
#include "scene/scene0.h"
#include "scene/style.h"
#include "scene/widgets.h"

namespace scene {

namespace {

using menu::closeButton;

// Builds the menu layer and wires it together: main menu, catalogue, sound players and confetti,
// with the game and victory panels delegated to the menu namespace. buildMenuScreen first creates
// one PanelSwitch and one MenuHandler, and the builders share them: buttons bind to their
// operations by name, while texts and panels are stored in MenuHandler's fields for later updates.
// The alphabet button and the reset event also depend on a gamemanager, which must already be in
// the world when the main menu is built.
engine::Text& iconCaption(engine::Button& b, const char* icon, const char* caption, int fontSize) {
  // Everything scales with the button. At 560 by 320 the icon is 134.4 square and centred at y =
  // -54.4, so it ends at 12.8; the caption is 115.2 high and centred at 86.4, so it starts at 28.8
  // and the two do not overlap.
  auto size = b.gameObject().rect.size;
  picture(b.gameObject(), b.gameObject().name + "Icon", std::string("Icons/") + icon, {0, -size.y * 0.17f},
          {size.y * 0.42f, size.y * 0.42f})
      .raycastTarget = false;
  return label(b.gameObject(), b.gameObject().name + "Text", caption, {0, size.y * 0.27f},
               {size.x, size.y * 0.36f}, fontSize, style::kWhite);
}

// The handler gets two audio sources on separate nodes, so each can have its own clip and playback
// state.
void buildSoundPlayers(engine::GameObject& menuObject, MenuHandler& menu) {
  menu.audioSource = &node(menuObject, "audioSource", {0, 0}, {1, 1}).AddComponent<engine::AudioSource>();
  menu.source = &node(menuObject, "source", {0, 0}, {1, 1}).AddComponent<engine::AudioSource>();
  auto& res = menuObject.world().resources();
  menu.fireworkSfx = res.LoadClip("Music/Sfx/firework");
  menu.nextLevelMusic = res.LoadClip("Music/Sfx/jingle");
}

void buildMainMenu(engine::GameObject& layer, MenuHandler& menu, PanelSwitch& panels) {
  auto& main = node(layer, "MainMenu", {0, 0}, layer.rect.size);
  picture(main, "MainMenuBackground", "Sprites/bg1", {0, 0}, layer.rect.size).raycastTarget = false;
  label(main, "MenuTitle", "Букварь", {0, -350}, {1200, 200}, 150, style::kInk);

  auto& alphabet = button(main, "OpenAlphabet", {-330, 0}, {560, 320}, style::kOrange, 70);
  iconCaption(alphabet, "sound", "Азбука", 76);
  // The lookup happens once, at build time. Without a GameManager object or its gamemanager
  // component the menu is still built, but the alphabet button, the Back key and the progress
  // reset stay unbound.
  if (auto* gm = layer.world().FindIncludingInactive("GameManager"))
    if (auto* c = gm->GetComponent<gamemanager>()) {
      alphabet.onClick.Bind(*c, "StartGame");
      main.AddComponent<engine::BackKeyHandler>().onBack.Bind(*c, "ShowExit");
      // A reset reported by the gamemanager has two listeners here: one clears the menu's own game
      // state, the other renews the progress text, which would otherwise keep showing the old
      // numbers.
      c->ProgressReset.Bind(menu, "ClearGame");
      c->ProgressReset.Bind(menu, "SetProgressTxt");
    }

  auto& path = button(main, "OpenLearningPath", {330, 0}, {560, 320}, style::kGrass, 70);
  iconCaption(path, "star", "Учимся", 76);
  // One tap makes two Show calls, bound with the catalogue first and the game panel second. The
  // catalogue's own play button needs just the second.
  path.onClick.Bind(panels, "Show", {"pnGameLevels"});
  path.onClick.Bind(panels, "Show", {"pnGame"});

  auto& kids = button(main, "OpenKidGames", {0, 290}, {420, 170}, style::kSky, 85);
  picture(kids.gameObject(), "OpenKidGamesIcon", "Icons/balloon", {-120, 0}, {110, 110}).raycastTarget =
      false;
  label(kids.gameObject(), "OpenKidGamesText", "Игры", {50, 0}, {240, 120}, 64, style::kWhite);
  kids.onClick.Bind(menu, "LoadKidGame", {"kidsGamesPn"});

  auto& summary = panel(main, "MainMenuProgress", {0, 450}, {900, 130}, style::kCard, 40);
  menu.mainMenuProgressText =
      &label(summary.gameObject(), "mainMenuProgressText", "", {0, 0}, {860, 120}, 38, style::kInk);

  auto& stickers = node(main, "Stickers", {800, -460}, {240, 110});
  picture(stickers, "StickersIcon", "Icons/gift", {-65, 0}, {80, 80});
  menu.stickerCountTxt = &label(stickers, "stickerCountTxt", "", {45, 0}, {130, 90}, 48, style::kInk);
}

// The letter grid comes later; the panel already takes part in the routing.
void buildCatalogue(engine::GameObject& layer, MenuHandler& menu, PanelSwitch& panels) {
  auto& catalogue = panel(layer, "pnGameLevels", {0, 0}, layer.rect.size, {0.93f, 0.96f, 1, 1}).gameObject();
  // The handler keeps a pointer to the catalogue itself, so it can reach the panel while it is
  // inactive.
  menu.pnGameLevels = &catalogue;
  label(catalogue, "CatalogueTitle", "Все буквы", {0, -440}, {1000, 140}, 90, style::kInk);
  menu.progress = &label(catalogue, "progress", "", {0, -340}, {1000, 80}, 44, style::kInk);
  menu.cancelMenu = &closeButton(catalogue, "cancelMenu", "back", {-840, -440}, panels, catalogue);
  auto& play = button(catalogue, "OpenGamePanel", {0, 60}, {520, 300}, style::kGrass, 70);
  iconCaption(play, "play", "Играть", 76);
  play.onClick.Bind(panels, "Show", {"pnGame"});
  catalogue.AddComponent<engine::BackKeyHandler>();
  catalogue.SetActive(false);
}

void buildConfetti(engine::GameObject& layer, MenuHandler& menu) {
  auto& confetti = node(layer, "pnConfetti", {0, 300}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 160;
  confetti.speed = 1300;
  menu.pnConfetti = &confetti;
}

}  // namespace

// Both layers must have their size set before this call, since the backgrounds and panels copy
// layer.rect.size while they are being built.
void buildMenuScreen(engine::GameObject& menuLayer, engine::GameObject& overlayLayer) {
  auto& menuObject = node(menuLayer, "MenuHandler", {0, 0}, {1, 1});
  auto& panels = menuObject.AddComponent<PanelSwitch>();
  auto& menu = menuObject.AddComponent<MenuHandler>();
  menu.openStickerCount = 3;
  menu.kidsGamesPrice = menu::kKidsGamesPrice;
  menu.wordPassStar = 3;
  buildSoundPlayers(menuObject, menu);

  buildMainMenu(menuLayer, menu, panels);
  buildCatalogue(menuLayer, menu, panels);
  // buildGamePanels fills this list and buildVictoryPanel takes it over at the end. Swapping those
  // two calls would give the victory panel an empty list, and nothing may read the list after the
  // move.
  std::vector<engine::Ref<engine::Button>> lockedButtons;
  menu::buildGamePanels(overlayLayer, menu, lockedButtons);
  menu::buildGamePanel(menuLayer, menu, panels);
  menu::buildKidGamesPanels(menuLayer, menu, panels);
  buildConfetti(menuLayer, menu);
  menu::buildVictoryPanel(overlayLayer, menu, std::move(lockedButtons));
}

}  // namespace scene
