// The main menu: the way to the talking alphabet and to the learning path, a row of buttons for the kid
// games, the stickers, the typing trainer and the slide show, and the progress summary; then the
// catalogue, the game panel and the overlays.
#include "scene/menu/screen.h"

#include <nlohmann/json.hpp>

#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/CharactersModel.h"
#include "menu/MenuHandler.h"
#include "menu/NewLetterBanner.h"
#include "menu/PanelSwitch.h"
#include "menu/ParentsLock.h"
#include "menu/menu_texts.h"
#include "scene/games/collection_screens.h"
#include "scene/games/kid_scenes.h"
#include "scene/games/trace.h"
#include "scene/menu/parts.h"
#include "scene/menu/sticker_collection.h"
#include "scene/parents/corner.h"
#include "scene/parents/day_over.h"
#include "scene/parents/lock.h"
#include "scene/widgets/collection_motions.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

// Places the picture above the caption in proportion to the button's height. On a 560 by 300
// button the picture is 126 units square and centred at y = -51, while the caption box is 108 high
// and centred at y = 81. They span -114 to 12 and 27 to 135, so they do not touch. The button must
// already carry an Image, because the caption's colour is chosen from it.
engine::Text& iconCaption(engine::Button& b, const char* icon, const char* caption, int fontSize) {
  auto size = b.gameObject().rect.size;
  picture(b.gameObject(), b.gameObject().name + "Icon", std::string("Icons/") + icon, {0, -size.y * 0.17f},
          {size.y * 0.42f, size.y * 0.42f})
      .raycastTarget = false;
  return label(b.gameObject(), b.gameObject().name + "Text", caption, {0, size.y * 0.27f},
               {size.x, size.y * 0.36f}, fontSize,
               style::captionOn(b.gameObject().GetComponent<engine::Image>()->color));
}

// The two sources sit on nodes of their own under the menu object. The clips are loaded here once
// and kept by the menu.
void buildSoundPlayers(engine::GameObject& menuObject, MenuHandler& menu) {
  menu.audioSource = &node(menuObject, "audioSource", {0, 0}, {1, 1}).AddComponent<engine::AudioSource>();
  menu.source = &node(menuObject, "source", {0, 0}, {1, 1}).AddComponent<engine::AudioSource>();
  auto& res = menuObject.world().resources();
  menu.fireworkSfx = res.LoadClip("Music/Sfx/firework");
  menu.nextLevelMusic = res.LoadClip("Music/Sfx/jingle");
}

// A smaller button of the row under the two big ones: a picture and a caption.
engine::Button& rowButton(engine::GameObject& main, const char* name, const char* caption,
                          engine::Color color, float x) {
  // Callers place the centres 430 units apart, at -645, -215, 215 and 645. With a width of 410
  // this leaves gaps of 20. The caption is centred at x = 60 rather than 0 to leave the left side
  // for the picture at -125.
  auto& b = button(main, name, {x, 250}, {410, 180}, color, 90);
  label(b.gameObject(), std::string(name) + "Text", caption, {60, 0}, {270, 120}, 48,
        style::captionOn(color));
  return b;
}

engine::Image& rowIcon(engine::Button& b, const std::string& sprite) {
  auto& icon = picture(b.gameObject(), b.gameObject().name + "Icon", sprite, {-125, 0}, {110, 110});
  // The picture lies on top of the button, so it must not be a target for taps itself.
  icon.raycastTarget = false;
  return icon;
}

// The sticker button also shows how many stickers are stuck of those earned, on a badge under its
// picture, so that its caption stands where the other buttons have theirs.
void stickerButton(engine::GameObject& main, MenuHandler& menu, PanelSwitch& panels) {
  auto& stickers = rowButton(main, "OpenStickers", "Наклейки", style::kBerry, -215);
  auto& gift = rowIcon(stickers, "Icons/gift");
  // The gift is moved up and made smaller to make room for the badge. It now spans y from -65 to
  // 25, and the badge, 44 high at y = 54, spans 32 to 76.
  gift.gameObject().rect.localPosition.y = -20;
  gift.gameObject().rect.size = {90, 90};
  stickers.onClick.Bind(panels, "Show", {"pnStickers"});
  auto& badge = panel(stickers.gameObject(), "StickerCountPill", {-125, 54}, {118, 44}, style::kInk, 22);
  badge.raycastTarget = false;
  menu.stickerCountTxt =
      &label(badge.gameObject(), "stickerCountTxt", "", {0, 0}, {118, 44}, 32, style::kWhite);
}

// Three key caps, the trainer's picture.
void keyCaps(engine::Button& b) {
  const char* letters[] = {"<color=#E0203F>А</color>", "<color=#1F66E6>Б</color>",
                           "<color=#1F66E6>В</color>"};
  for (int k = 0; k < 3; ++k) {
    // For k = 0, 1, 2 the centres are x = -175, -135, -95, with the middle cap 42 units higher
    // than its neighbours. The caps are 42 wide but only 40 apart, so it is this vertical step
    // that keeps them from overlapping.
    auto& cap = panel(b.gameObject(), "KeyCap" + std::to_string(k),
                      {-135 + (k - 1) * 40.0f, k == 1 ? -21.0f : 21.0f}, {42, 42}, style::kWhite, 9);
    cap.raycastTarget = false;
    label(cap.gameObject(), "KeyCapText", letters[k], {0, 2}, {42, 42}, 35, style::kInk);
  }
}

// Returns the trainer's open button.
engine::Button& buildMainMenu(engine::GameObject& layer, MenuHandler& menu, PanelSwitch& panels) {
  // The node's name matters: buildMenuScreen finds "MainMenu" by it to attach the parents' lock.
  auto& main = node(layer, "MainMenu", {0, 0}, layer.rect.size);
  picture(main, "MainMenuBackground", "Sprites/bg1", {0, 0}, layer.rect.size).raycastTarget = false;
  label(main, "MenuTitle", "Букварь", {0, -390}, {1200, 200}, 150, style::kInk);
  // The owl names every button by its caption, in the order they stand.
  auto& task = speaks(main, {"menu"});
  // These parts are a list separate from the buttons below. Adding, removing or moving a button
  // means changing the list too, or the spoken help no longer agrees with the screen.
  for (const char* part : {"menu_alphabet", "menu_learning", "menu_kid_games", "menu_stickers",
                           "menu_trainer", "menu_slide_show"})
    task.helpPhrases.push_back(menuTexts::saySound(part));
  helpButton(main, "MainMenuHelp", {840, -420}, 140);

  auto& alphabet = button(main, "OpenAlphabet", {-330, -60}, {560, 300}, style::kOrange, 70);
  iconCaption(alphabet, "sound", "Азбука", 76);
  // The alphabet has to be built before this lookup. Without a "GameManager" carrying the
  // component, the alphabet button is still drawn but gets no operation, and neither the exit on
  // Back nor the progress reset is bound.
  if (auto* gm = layer.world().FindIncludingInactive("GameManager"))
    if (auto* c = gm->GetComponent<gamemanager>()) {
      alphabet.onClick.Bind(*c, "StartGame");
      main.AddComponent<engine::BackKeyHandler>().onBack.Bind(*c, "ShowExit");
      // Clearing is bound ahead of the text update, because the summary has to be written from
      // progress that is already cleared.
      c->ProgressReset.Bind(menu, "ClearGame");
      c->ProgressReset.Bind(menu, "SetProgressTxt");
    }

  auto& path = button(main, "OpenLearningPath", {330, -60}, {560, 300}, style::kGrass, 70);
  iconCaption(path, "star", "Учимся", 76);
  path.onClick.Bind(panels, "Show", {"pnGame"});

  auto& kids = rowButton(main, "OpenKidGames", "Игры", style::kSky, -645);
  rowIcon(kids, "Icons/balloon");
  kids.onClick.Bind(menu, "LoadKidGame", {"kidsGamesPn"});
  stickerButton(main, menu, panels);
  // No click is bound here. The button is returned so that buildMenuScreen can hand it to
  // buildTrainer.
  auto& trainer = rowButton(main, "OpenTrainer", "Печатаем", style::kGrape, 215);
  keyCaps(trainer);
  auto& slides = rowButton(main, "OpenSlideShow", "Смотрим", style::kMint, 645);
  rowIcon(slides, "Sprites/А1");
  slides.onClick.Bind(panels, "Show", {"SlideShow"});

  auto& summary = panel(main, "MainMenuProgress", {0, 440}, {900, 120}, style::kCard, 40);
  menu.mainMenuProgressText =
      &label(summary.gameObject(), "mainMenuProgressText", "", {0, 0}, {860, 110}, 36, style::kInk);
  return trainer;
}

// The letters' clips that the trainer speaks and the catalogue's logo walks through.
std::shared_ptr<const CharactersModel> letterClips(engine::Resources& res) {
  auto letters = std::make_shared<CharactersModel>();
  for (char16_t letter : ruAlphabet::kLetters)
    if (auto clip = res.LoadClip("Music/" + ruAlphabet::toUtf8(letter)); !clip->missing)
      letters->alphabet.push_back(clip);
  letters->audioCLick = res.LoadClip("Music/Sfx/click");
  return letters;
}

// A letter just opened, large on a card over the menu, with confetti; it goes by itself or at a tap.
void buildNewLetterBanner(engine::GameObject& overlay, MenuHandler& menu) {
  auto& shade = panel(overlay, "pnNewLetter", {0, 0}, overlay.rect.size, style::kShade).gameObject();
  auto& banner = shade.AddComponent<NewLetterBanner>();
  // The button sits on the full-screen shade, so the tap that closes the banner need not hit the
  // card.
  shade.AddComponent<engine::Button>().onClick.Bind(banner, "Close");
  shade.AddComponent<engine::BackKeyHandler>();
  auto& card = panel(shade, "NewLetterCard", {0, 0}, {900, 800}, style::kWhite, 80).gameObject();
  card.AddComponent<engine::Animator>().motion = motions::growIn(0.5f);
  label(card, "NewLetterTitle", "Новая буква!", {0, -290}, {820, 130}, 96, style::kInk).raycastTarget = false;
  // The text starts empty because the letter is known only when the banner is shown. The box and
  // font size are meant for a single character.
  banner.letterText = &label(card, "newLetterText", "", {0, 70}, {600, 560}, 400, style::kInk);
  banner.letterText->raycastTarget = false;
  banner.vowelColor = {0.9f, 0.12f, 0.25f, 1};
  banner.consonantColor = {0.12f, 0.4f, 0.9f, 1};
  auto& confetti =
      node(shade, "NewLetterConfetti", {0, -200}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 180;
  confetti.speed = 1300;
  confetti.gameObject().SetSiblingIndex(0);  // behind the card: around it, never over its title
  banner.confetti = &confetti;
  engine::Ref<NewLetterBanner> shown = &banner;
  // The phrase is put together when it is asked for, so it names the letter the banner holds at
  // that moment. The Ref is tested first, and a banner that is gone gives an empty list.
  speaks(shade, [shown] {
    return shown ? std::vector<std::string>{menuTexts::saySound("new_letter", shown->letterIndex())}
                 : std::vector<std::string>{};
  });
  menu.newLetterBanner = &banner;
  // Switched off only after everything is wired. The menu keeps a pointer to the banner, so it can
  // still reach it while it is hidden.
  shade.SetActive(false);
}

void buildConfetti(engine::GameObject& layer, MenuHandler& menu) {
  auto& confetti = node(layer, "pnConfetti", {0, 300}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 160;
  confetti.speed = 1300;
  menu.pnConfetti = &confetti;
}

}  // namespace

// Builds the menu in an order its parts depend on. The menu object and its panel switch come first
// because the builders bind to them. The catalogue is built before the game panel but connected
// after it, since its launchers need that panel. The order is also the stacking order within a
// layer: a panel added later is drawn over the earlier ones.
void buildMenuScreen(engine::GameObject& menuLayer, engine::GameObject& overlayLayer) {
  auto& menuObject = node(menuLayer, "MenuHandler", {0, 0}, {1, 1});
  auto& panels = menuObject.AddComponent<PanelSwitch>();
  auto& menu = menuObject.AddComponent<MenuHandler>();
  // Must be set before buildStickerReward, which creates one slot and one flying picture for each
  // sticker of a reward.
  menu.openStickerCount = 1;
  menu.kidsGamesPrice = menu::kKidsGamesPrice;
  buildSoundPlayers(menuObject, menu);
  auto& res = menuLayer.world().resources();
  // The catalogue and the trainer share this one set of clips through the shared pointer.
  auto letters = letterClips(res);
  auto stickers = loadStickerCollection(res);

  auto& openTrainer = buildMainMenu(menuLayer, menu, panels);
  auto& catalogue = menu::buildCatalogue(menuLayer, menu, panels, letters);
  // The game panels fill this list and the victory panel takes it over to lock those buttons. It
  // is moved out in that call, so nothing may use it afterwards.
  std::vector<engine::Ref<engine::Button>> lockedButtons;
  menu::buildGamePanels(overlayLayer, menu, lockedButtons);
  menu::buildGamePanel(menuLayer, menu, panels);
  menu::connectCatalogue(catalogue, menu);
  menu::buildKidGamesPanels(menuLayer, menu, panels);
  buildConfetti(menuLayer, menu);
  // The board takes the collection by value and gets its own copy here, so the reward can still
  // read the same stickers in the same order further down.
  menu::buildStickerBoard(overlayLayer, stickers);
  menu::connectSlideShowToTracing(overlayLayer, menu::buildSlideShow(overlayLayer, panels));
  menu::buildTrainer(overlayLayer, openTrainer, letters);
  // Looks up "CatalogueStickers" and "OpenStickers" by name, so the catalogue and the main menu
  // have to exist by now.
  menu::buildStickerReward(overlayLayer, menu, panels, stickers);
  buildNewLetterBanner(overlayLayer, menu);
  menu::buildVictoryPanel(overlayLayer, menu, std::move(lockedButtons));
  buildParentsCorner(overlayLayer);
  // The result of FindChild is dereferenced without a test, which relies on buildMainMenu having
  // created "MainMenu" directly under this layer.
  parentsLock(*menuLayer.FindChild("MainMenu"), "CornerLock", {-830, 440}, 110, {0, 482})
      .onUnlocked.Bind(panels, "Show", {"ParentsCorner"});
  buildDayOverScreen(overlayLayer);
}

}  // namespace scene
