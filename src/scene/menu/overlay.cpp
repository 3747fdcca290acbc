// Above everything: the four game panels and the victory panel.
#include "core/ruAlphabet.h"
#include "engine/animator.h"
#include "engine/prefs.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/FireworkBurst.h"
#include "menu/MenuHandler.h"
#include "menu/VictoryController.h"
#include "menu/menu_texts.h"
#include "scene/widgets/guidance.h"
#include "scene/games/find_letter.h"
#include "scene/menu/parts.h"
#include "scene/games/letter_path.h"
#include "scene/games/trace.h"
#include "scene/games/word_games.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

engine::Animator& firework(engine::GameObject& parent, const std::string& name, engine::Vec2 pos) {
  auto& img = picture(parent, name, "Icons/sparkles", pos, {170, 170});
  img.raycastTarget = false;
  auto& object = img.gameObject();
  auto& animator = object.AddComponent<engine::Animator>();
  animator.motion = engine::motions::flashWhile("Play");
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  particles.style = engine::ParticleSystem::Style::Firework;
  particles.count = 70;
  particles.speed = 600;  // a burst reaches about 240 units, with the fall
  auto& burst = object.AddComponent<FireworkBurst>();
  burst.animator = &animator;
  burst.particles = &particles;
  return animator;
}

// A game says its task with its letter when its launcher opens it; the owl says it again.
void speaksGameTask(engine::GameObject& pn, const PathGame& game) {
  std::string task = std::string("task_") + game.task, letterKey = game.letterKey;
  speaks(
      pn,
      [task, letterKey] {
        int letter = engine::PlayerPrefs::store().GetInt(letterKey);
        if (!ruAlphabet::inRange(letter)) return std::vector<std::string>{};
        return std::vector<std::string>{menuTexts::saySound(task, letter)};
      },
      false);
  helpButton(pn, pn.name + "Help", {-690, -440}, 120);
}

engine::GameObject& buildGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& game,
                                   std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  switch (game.id) {
    case PathGameId::Path:
      return buildPathGamePanel(overlay, menu, game, lockedButtons);
    case PathGameId::FindLetter:
      return buildLetterGamePanel(overlay, menu, game, lockedButtons);
    case PathGameId::FindWord:
      return buildFindWordPanel(overlay, menu, game, lockedButtons);
    case PathGameId::Scratch:
      return buildScratchGamePanel(overlay, menu, game, lockedButtons);
    case PathGameId::Trace:
      return buildTraceGamePanel(overlay, menu, game, lockedButtons);
  }
  return overlay;  // not reached: every game has its builder
}

// The game's congratulation, the letter won, and the way on.
std::vector<std::string> victoryTask(const MenuHandler& menu) {
  std::string said = "victory";
  if (const PathGame* game = menu.victoryGame()) said += std::string("_") + game->task;
  std::vector<std::string> task{menuTexts::saySound(said)};
  if (ruAlphabet::inRange(menu.victoryLetter()))
    task.push_back(menuTexts::saySound("letter_is", menu.victoryLetter()));
  task.push_back(menuTexts::saySound("victory_next"));
  return task;
}

}  // namespace

void buildGamePanels(engine::GameObject& overlay, MenuHandler& menu,
                     std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  for (const PathGame& game : kPathGames) {
    engine::GameObject& pn = buildGamePanel(overlay, menu, game, lockedButtons);
    speaksGameTask(pn, game);
  }
  auto& world = overlay.world();
  menu.pathGamePn = world.FindIncludingInactive(pathGame(PathGameId::Path).panel);
  menu.letterGamePn = world.FindIncludingInactive(pathGame(PathGameId::FindLetter).panel);
  menu.findWordPn = world.FindIncludingInactive(pathGame(PathGameId::FindWord).panel);
  menu.scratchLvl = world.FindIncludingInactive(pathGame(PathGameId::Scratch).panel);
}

void buildVictoryPanel(engine::GameObject& overlay, MenuHandler& menu,
                       std::vector<engine::Ref<engine::Button>> lockedButtons) {
  auto& pn = panel(overlay, "victoryPn", {0, 0}, overlay.rect.size, style::kShade).gameObject();
  menu.victoryPn = &pn;
  pn.AddComponent<VictoryController>().buttons = std::move(lockedButtons);
  // Beside the card and beneath it, clear of the stars just won at the top of every game.
  menu.fireworks = {&firework(pn, "Firework1", {-800, -120}), &firework(pn, "Firework2", {800, 120}),
                    &firework(pn, "Firework3", {-800, 300})};
  // Room for the four lines of the longest message above the letter, the button well inside the card's
  // edge, and the card clear of the screen's bottom row (the path game's letters are not cut in half).
  auto& card = panel(pn, "VictoryCard", {0, 0}, {1040, 900}, style::kWhite, 60).gameObject();
  picture(card, "VictoryTrophy", "Icons/trophy", {0, -350}, {150, 150});
  menu.victoryText = &label(card, "victoryText", "", {0, -115}, {960, 330}, 56, style::kInk);
  menu.victoryLearnedLetter =
      &label(card, "victoryLearnedLetter", "", {0, 140}, {400, 200}, 170, style::kBerry);
  auto& next = textButton(card, "VictoryHome", "Дальше", {0, 345}, {460, 120}, style::kGrass, 64);
  next.onClick.Bind(menu, "ReturnHome");
  // The win is booked; leaving the panel goes the way of its button.
  pn.AddComponent<engine::BackKeyHandler>().onBack.Bind(menu, "ReturnHome");
  engine::Ref<MenuHandler> booked = &menu;
  speaks(pn, [booked] { return booked ? victoryTask(*booked) : std::vector<std::string>{}; });
  pn.SetActive(false);
}

}  // namespace scene::menu
