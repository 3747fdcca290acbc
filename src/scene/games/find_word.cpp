// The find-the-word game: the letter to look for at the top between the stars, three big picture cards
// below, each with its word.
#include "scene/games/find_word.h"

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "games/words/FindWordManager.h"
#include "menu/MenuHandler.h"
#include "scene/games/corners.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

constexpr int kWordCards = 3;
// Measured from centre to centre: the cards stand at -580, 0 and 580, and at 520 wide they leave
// 60 between them.
constexpr float kWordCardGap = 580;
constexpr engine::Vec2 kWordCardSize{520, 620};

void buildCards(engine::GameObject& pn, FindWordManager& game) {
  auto& cards = node(pn, "Cards", {0, 170}, {1920, 700});
  for (int i = 0; i < kWordCards; ++i) {
    std::string n = std::to_string(i + 1);
    auto& card = button(cards, "Card" + n, {(static_cast<float>(i) - 1) * kWordCardGap, 0}, kWordCardSize,
                        style::kWhite, 50);
    card.fadeWhenDisabled = false;  // an answered card shows its colour in full
    // A card that no longer accepts clicks still reports the tap, so the game can answer it
    // instead of leaving the child without a response.
    card.onRefusedClick.Bind(game, "RefusedTap");
    // The side of the picture is the manager's own width, so changing that value resizes the
    // pictures; the card around them stays 520 by 620.
    auto& picture =
        panel(card.gameObject(), "WordImage" + n, {0, -60}, {game.width, game.width}, style::kWhite);
    picture.drawPanel = false;
    picture.raycastTarget = false;
    // The three lists are filled together and share an index: entry i of each belongs to the same
    // card. Adding to one without the others would pair a picture with the wrong word.
    game.buttons.emplace_back(&card);
    game.wordImage.emplace_back(&picture);
    game.wordText.emplace_back(
        &label(card.gameObject(), "WordText" + n, "", {0, 225}, {480, 110}, 72, style::kInk));
  }
}

void buildLetterAndStars(engine::GameObject& pn, FindWordManager& game, engine::Color color) {
  auto& res = pn.world().resources();
  // A corner radius of 130 is half the side, which makes the button a circle.
  auto& letter = button(pn, "FindLetterButton", {0, -350}, {260, 260}, color, 130);
  game.findLetter =
      &label(letter.gameObject(), "findLetter", "", {0, 0}, {260, 260}, 200, style::captionOn(color));
  letter.onClick.Bind(game, "SayLetter");
  game.starSprite = res.LoadSprite("Icons/star");
  game.emptyStarSprite = res.LoadSprite("Icons/star_empty");
  game.starColor = style::kWhite;  // the star picture has its own gold
  // The stars go in a row to the right of the letter, at x 330, 480 and 630. The letter's circle
  // ends at 130 and the home button begins at 775, so the row has space on both sides.
  for (int i = 0; i < 3; ++i)
    game.stars.emplace_back(&picture(pn, "Star" + std::to_string(i + 1), "Icons/star_empty",
                                     {330 + i * 150.0f, -350}, {130, 130}));
}

void buildSounds(FindWordManager& game) {
  auto& res = game.gameObject().world().resources();
  game.audioSource = &game.gameObject().AddComponent<engine::AudioSource>();
  game.wrongSfx = res.LoadClip("Music/Sfx/wrong");
  game.wrongSfx2 = res.LoadClip("Music/Sfx/correct");
  game.waitSfx = res.LoadClip("Music/Sfx/click");
  for (int i = 1; i <= 6; ++i) game.correctSfx.push_back(res.LoadClip("Music/Praise/" + std::to_string(i)));
}

}  // namespace

// The manager is added first because the builders below write their cards, labels, stars and clips
// into it. The panel is switched off once complete and returned for the caller to open.
engine::GameObject& buildFindWordPanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& info,
                                       std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  auto& pn = panel(overlay, info.panel, {0, 0}, overlay.rect.size, {0.88f, 0.97f, 0.88f, 1}).gameObject();
  auto& game = pn.AddComponent<FindWordManager>();
  // Matches the white the cards are built with, so a card returned to its normal colour looks as
  // it did at first.
  game.normalColor = style::kWhite;
  // The cards come as the spoken request ends.
  game._timeDelay = 2;
  buildCards(pn, game);
  buildLetterAndStars(pn, game, lookOf(info.id).color);
  buildSounds(game);

  // Gives just the exit operation, so the button's name and icon stay at the defaults of GameExit.
  buildGameCorners(pn, menu, game, {"ExitToMenu"}, "LeaveToLetterPanel", lockedButtons);
  pn.SetActive(false);
  return pn;
}

// The names must equal the strings used in the bindings above: "SayLetter" for the letter button,
// "RefusedTap" for the cards, and the two ways out for the corners.
void registerFindWordOperations(engine::Registry& registry) {
  registry.add("FindWordManager", "SayLetter", &FindWordManager::SayLetter);
  registry.add("FindWordManager", "RefusedTap", &FindWordManager::RefusedTap);
  registry.add("FindWordManager", "ExitToMenu", &FindWordManager::ExitToMenu);
  registry.add("FindWordManager", "LeaveToLetterPanel", &FindWordManager::LeaveToLetterPanel);
}

}  // namespace scene::menu
