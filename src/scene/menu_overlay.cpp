// Above everything: the four game panels (stand-ins for the games not yet built) and the victory panel.
#include "engine/animator.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "games/StandInGame.h"
#include "menu/FireworkBurst.h"
#include "menu/MenuHandler.h"
#include "menu/VictoryController.h"
#include "scene/menu_letter_game.h"
#include "scene/menu_parts.h"
#include "scene/menu_path_game.h"
#include "scene/style.h"
#include "scene/widgets.h"

namespace scene::menu {

namespace {

engine::Color lighter(engine::Color c) {
  return {0.55f + c.r * 0.45f, 0.55f + c.g * 0.45f, 0.55f + c.b * 0.45f, 1};
}

void buildGamePanelStandIn(engine::GameObject& overlay, MenuHandler& menu, const GameInfo& game,
                           std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  // lighter() turns a channel of 0 into 0.55 and leaves 1 at 1, so the backdrop is a pale tint and
  // the circle below, in the full game colour, still stands out.
  auto& pn = panel(overlay, game.panel, {0, 0}, overlay.rect.size, lighter(game.color)).gameObject();
  auto& standIn = pn.AddComponent<StandInGame>();
  standIn.lvlKey = game.starPrefix;
  standIn.gameName = game.title;
  standIn.levelPrefKey = game.levelPrefKey;
  standIn.handOverKey = game.handOverKey;
  standIn.handOverOnExit = game.handOverOnExit;
  standIn.saveHandOver = game.saveHandOver;
  standIn.victoryDelay = game.victoryDelay;

  auto& exit = iconButton(pn, "ExitButton", "Icons/back", {-840, -440}, 130, style::kCard);
  exit.onClick.Bind(standIn, "ExitToMenu");
  auto& home = iconButton(pn, "HomeButton", "Icons/home", {840, -440}, 130, style::kCard);
  home.onClick.Bind(menu, "ReturnHome");
  label(pn, "GameTitle", game.title, {0, -420}, {1200, 140}, 96, style::kInk);
  panel(pn, "LetterCircle", {0, -140}, {380, 380}, game.color, 190);
  standIn.letterText = &label(pn, "LetterText", "", {0, -140}, {380, 380}, 280, style::kWhite);
  label(pn, "ComingSoon", "Скоро здесь будет игра.\nА пока собери звёзды!", {0, 120}, {1300, 150}, 48,
        style::kInk);

  auto& res = overlay.world().resources();
  standIn.starOn = res.LoadSprite("Icons/star");
  standIn.starOff = res.LoadSprite("Icons/star_empty");
  // (i - 1) * 170 puts the stars at x = -170, 0 and 170; at 150 wide they leave gaps of 20.
  // starImages holds them from left to right, each starting with the empty picture.
  for (int i = 0; i < 3; ++i)
    standIn.starImages.emplace_back(&picture(pn, "Star" + std::to_string(i + 1), "Icons/star_empty",
                                             {(i - 1) * 170.0f, 270}, {150, 150}));
  auto& earn = textButton(pn, "EarnStar", "Получить звезду", {0, 430}, {620, 140}, style::kOrange, 56);
  earn.onClick.Bind(standIn, "EarnStar");
  standIn.source = &pn.AddComponent<engine::AudioSource>();
  standIn.starSfx = res.LoadClip("Music/Sfx/star");

  // The list ends up in VictoryController::buttons, so a button added to this panel but left out
  // here would not reach that controller.
  lockedButtons.insert(lockedButtons.end(), {&exit, &home, &earn});
  // Once hidden, the panel has to be looked up with FindIncludingInactive, as buildGamePanels
  // does.
  pn.SetActive(false);
}

engine::Animator& firework(engine::GameObject& parent, const std::string& name, engine::Vec2 pos) {
  auto& img = picture(parent, name, "Icons/sparkles", pos, {170, 170});
  img.raycastTarget = false;
  auto& object = img.gameObject();
  auto& animator = object.AddComponent<engine::Animator>();
  // The flash is keyed to the name "Play"; code that starts this firework through the returned
  // animator has to use the same name.
  animator.motion = engine::motions::flashWhile("Play");
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.style = engine::ParticleSystem::Style::Firework;
  particles.count = 70;
  auto& burst = object.AddComponent<FireworkBurst>();
  burst.animator = &animator;
  burst.particles = &particles;
  return animator;
}

}  // namespace

void buildGamePanels(engine::GameObject& overlay, MenuHandler& menu,
                     std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  for (const auto& game : games()) {
    if (std::string(game.panel) == "pathGamePn")
      buildPathGamePanel(overlay, menu, game, lockedButtons);
    else if (std::string(game.panel) == "letterGamePn")
      buildLetterGamePanel(overlay, menu, game, lockedButtons);
    else
      buildGamePanelStandIn(overlay, menu, game, lockedButtons);
  }
  // The lookups go by object name and come after the loop, because the panels do not exist before
  // it. Renaming a panel in games() means changing its name here and in the comparisons above too.
  auto& world = overlay.world();
  menu.pathGamePn = world.FindIncludingInactive("pathGamePn");
  menu.letterGamePn = world.FindIncludingInactive("letterGamePn");
  menu.findWordPn = world.FindIncludingInactive("findWordPn");
  menu.scratchLvl = world.FindIncludingInactive("scratchLvl");
}

void buildVictoryPanel(engine::GameObject& overlay, MenuHandler& menu,
                       std::vector<engine::Ref<engine::Button>> lockedButtons) {
  auto& pn = panel(overlay, "victoryPn", {0, 0}, overlay.rect.size, style::kShade).gameObject();
  menu.victoryPn = &pn;
  // The list was taken by value, so it can be moved on here without another copy of the
  // references.
  pn.AddComponent<VictoryController>().buttons = std::move(lockedButtons);
  auto& card = panel(pn, "VictoryCard", {0, 40}, {1000, 800}, style::kWhite, 60).gameObject();
  picture(card, "VictoryTrophy", "Icons/trophy", {0, -290}, {190, 190});
  menu.victoryText = &label(card, "victoryText", "", {0, -70}, {920, 260}, 56, style::kInk);
  menu.victoryLearnedLetter =
      &label(card, "victoryLearnedLetter", "", {0, 140}, {400, 200}, 170, style::kBerry);
  auto& next = textButton(card, "VictoryHome", "Дальше", {0, 310}, {460, 140}, style::kGrass, 64);
  next.onClick.Bind(menu, "ReturnHome");
  // The win is booked; leaving the panel goes the way of its button.
  pn.AddComponent<engine::BackKeyHandler>().onBack.Bind(menu, "ReturnHome");
  menu.fireworks = {&firework(pn, "Firework1", {-700, -250}), &firework(pn, "Firework2", {0, -470}),
                    &firework(pn, "Firework3", {700, -250})};
  pn.SetActive(false);
}

}  // namespace scene::menu
