// The kid-game scenes: the balloon game, one scene per letter, entered from the kid-games panel.
#include "scene/games/kid_scenes.h"

#include <nlohmann/json.hpp>

#include "core/ruAlphabet.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "games/kids/BalloonPopGame.h"
#include "menu/PlayTimeCounter.h"
#include "menu/SpokenTask.h"
#include "menu/menu_texts.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

constexpr int kBalloons = 12;
// Both the pops needed to win and the number of stars. The row of stars is centred by the 4.5 in
// buildProgress, which is (10 - 1) / 2, so a new count needs a new centre there.
constexpr int kPops = 10;

// A round body with a shine, a knot and a string; the letter on the body. Only the body takes taps.
Balloon& buildBalloon(engine::GameObject& parent, BalloonPopGame& game, int index) {
  // The name does double duty: it prefixes the parts and is the argument of "Pop", through which
  // one operation of the game serves every balloon.
  auto name = "Balloon" + std::to_string(index + 1);
  auto& body = panel(parent, name, {0, 0}, {200, 240}, style::kBerry, 100);
  auto& object = body.gameObject();
  panel(object, name + "Shine", {-48, -62}, {44, 64}, {1, 1, 1, 0.35f}, 22).raycastTarget = false;
  // A square turned by 45 degrees, so a corner points down. Its centre is at 124, just past the
  // body's lower edge at 120.
  auto& knot = panel(object, name + "Knot", {0, 124}, {30, 30}, {0.3f, 0.3f, 0.35f, 0.6f}, 6);
  knot.raycastTarget = false;
  knot.gameObject().rect.rotation = 45;
  // Centred at 200 and 140 long, the string hangs from 130 to 270, starting behind the knot's
  // lower half.
  panel(object, name + "String", {0, 200}, {4, 140}, {0.35f, 0.35f, 0.4f, 0.7f}, 0).raycastTarget = false;
  auto& letter = label(object, name + "Letter", "", {0, 6}, {200, 200}, 130, style::kWhite);
  object.AddComponent<engine::Button>().onClick.Bind(game, "Pop", {name});
  auto& balloon = object.AddComponent<Balloon>();
  balloon.body = &body;
  balloon.letterText = &letter;
  // Balloons are built switched off and without a letter, ready for the game to set up and show.
  object.SetActive(false);
  return balloon;
}

// The letter to find, big in the corner, and a star for each pop still to make.
void buildProgress(engine::GameObject& canvas, BalloonPopGame& game) {
  // Reads game.letter, so the letter must be set before this is called; buildCelebration depends
  // on it in the same way.
  auto& badge = panel(canvas, "LetterBadge", {820, -430}, {170, 170}, style::kWhite, 85);
  badge.raycastTarget = false;
  label(badge.gameObject(), "LetterBadgeText", ruAlphabet::toUtf8(game.letter), {0, 6}, {170, 170}, 130,
        style::kBerry);
  auto& res = canvas.world().resources();
  game.markOn = res.LoadSprite("Icons/star");
  // Places the stars 92 apart from x -414 to 414. They start empty, with the full star kept in
  // markOn.
  for (int i = 0; i < kPops; ++i)
    game.popMarks.emplace_back(&picture(canvas, "PopMark" + std::to_string(i + 1), "Icons/star_empty",
                                        {(static_cast<float>(i) - 4.5f) * 92, -470}, {80, 80}));
  for (auto& mark : game.popMarks) mark->raycastTarget = false;
}

void buildCelebration(engine::GameObject& canvas, BalloonPopGame& game) {
  auto& party = node(canvas, "Celebration", {0, 0}, canvas.rect.size);
  panel(party, "CelebrationLetterCircle", {0, -40}, {420, 420}, style::kBerry, 210).raycastTarget = false;
  label(party, "CelebrationLetter", ruAlphabet::toUtf8(game.letter), {0, -30}, {420, 420}, 300,
        style::kWhite);
  label(party, "CelebrationText", "Молодец!", {0, 300}, {1200, 200}, 140, style::kInk);
  // The y axis points down and the canvas reaches up to -540, so the confetti comes from 20 above
  // the top edge.
  auto& confetti = node(party, "Confetti", {0, -560}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 180;
  confetti.speed = 1100;
  game.confetti = &confetti;
  game.celebration = &party;
  // Hides the letter, the praise and the confetti together, as all are children of this one
  // object.
  party.SetActive(false);
}

// Fills an empty world with the whole scene for one letter. The game is created and given its
// letter first, then the balloons, and the sparkles after them so that they show above. The
// celebration follows the stars and can cover them, while the home button comes later still and
// stays within reach during the party.
void buildBalloonScene(engine::World& world, int letterIndex) {
  auto& canvas = world.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  canvas.AddComponent<engine::Image>().color = {0.75f, 0.9f, 1, 1};
  canvas.AddChild("PlayTime").AddComponent<PlayTimeCounter>();
  picture(canvas, "Sky", "Sprites/bg1", {0, 0}, canvas.rect.size).raycastTarget = false;
  auto& gameObject = node(canvas, "BalloonGame", {0, 0}, canvas.rect.size);
  auto& game = gameObject.AddComponent<BalloonPopGame>();
  game.letter = ruAlphabet::at(letterIndex);
  game.popsToWin = kPops;
  auto& res = world.resources();
  game.source = &gameObject.AddComponent<engine::AudioSource>();
  game.popSfx = res.LoadClip("Music/DM-CGS-07");
  game.missSfx = res.LoadClip("Music/DM-CGS-02");
  game.fanfare = res.LoadClip("Music/Victory");
  for (int i = 1; i <= 6; ++i) game.praise.push_back(res.LoadClip("Music/Praise/" + std::to_string(i)));
  for (int i = 0; i < kBalloons; ++i) game.balloons.emplace_back(&buildBalloon(gameObject, game, i));
  auto& sparkles = node(gameObject, "Sparkles", {0, 0}, {10, 10}).AddComponent<engine::ParticleSystem>();
  sparkles.style = engine::ParticleSystem::Style::Sparkle;
  sparkles.count = 40;
  game.sparkles = &sparkles;
  buildProgress(canvas, game);
  buildCelebration(canvas, game);
  iconButton(canvas, "HomeButton", "Icons/home", {-840, -440}, 130, style::kCard)
      .onClick.Bind(game, "GoHome");
  canvas.AddComponent<engine::BackKeyHandler>().onBack.Bind(game, "GoHome");
  buildGuideVoice(canvas);
  // The spoken task is chosen by the same index as the letter on the badge, so what the child
  // hears and sees agree.
  canvas.AddComponent<SpokenTask>().phrases = {menuTexts::saySound("balloons", letterIndex)};
  helpButton(canvas, "BalloonHelp", {-680, -440}, 130);
}

}  // namespace

void registerKidScenes(engine::World& world) {
  // Letter 0 gets scene kKidSceneStart, letter 1 the next number, and so on, so kCount numbers
  // from there must be free. The index is captured by value because the builder runs after the
  // loop has ended; nothing is built until a scene is opened.
  for (int letter = 0; letter < ruAlphabet::kCount; ++letter)
    world.RegisterScene(menu::kKidSceneStart + letter,
                        [letter](engine::World& w) { buildBalloonScene(w, letter); });
}

}  // namespace scene
