// The kid-game scenes: the balloon game, one scene per letter, entered from the kid-games panel.
#include "core/ruAlphabet.h"
#include "engine/world.h"
#include "games/kids/BalloonPopGame.h"
#include "scene/menu_parts.h"
#include "scene/scene0.h"
#include "scene/style.h"
#include "scene/widgets.h"

namespace scene {

namespace {

// Seven balloons, 260 apart and 240 wide, span -900 to 900 within the 1920 canvas. Another count
// needs another step or start in buildBalloon.
constexpr int kBalloons = 7;

void buildBalloon(engine::GameObject& parent, BalloonPopGame& game, int index) {
  auto name = "Balloon" + std::to_string(index + 1);
  // x runs from -780 to 780, while y repeats 150, 320, 490, so neighbours never share a height.
  float x = -780 + index * 260.0f, y = 150 + (index % 3) * 170.0f;
  auto& img = picture(parent, name, "Icons/balloon", {x, y}, {240, 240});
  // Pop receives the balloon's own object name, Balloon1 to Balloon7, which tells it which one was
  // pressed. The object name and this argument must stay equal.
  img.gameObject().AddComponent<engine::Button>().onClick.Bind(game, "Pop", {name});
  label(img.gameObject(), name + "Letter", ruAlphabet::toUtf8(game.letter), {0, -20}, {200, 200}, 110,
        style::kWhite);
  game.balloons.emplace_back(&img.gameObject());
}

void buildBalloonScene(engine::World& world, int letterIndex) {
  auto& canvas = world.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  canvas.AddComponent<engine::Image>().color = {0.75f, 0.9f, 1, 1};
  auto& gameObject = node(canvas, "BalloonGame", {0, 0}, canvas.rect.size);
  auto& game = gameObject.AddComponent<BalloonPopGame>();
  // The letter has to be set before the balloons are built, since buildBalloon reads game.letter
  // for each caption.
  game.letter = ruAlphabet::at(letterIndex);
  game.source = &gameObject.AddComponent<engine::AudioSource>();
  game.popSfx = world.resources().LoadClip("Music/Sfx/correct");
  for (int i = 0; i < kBalloons; ++i) buildBalloon(gameObject, game, i);
  auto& sparkles = node(gameObject, "Sparkles", {0, 0}, {10, 10}).AddComponent<engine::ParticleSystem>();
  sparkles.style = engine::ParticleSystem::Style::Sparkle;
  sparkles.count = 40;
  game.sparkles = &sparkles;
  iconButton(canvas, "HomeButton", "Icons/home", {-840, -440}, 130, style::kCard)
      .onClick.Bind(game, "GoHome");
}

}  // namespace

// Scene numbers are kKidSceneStart plus the letter's index, the same start that the balloon
// launcher in the kid-games panel uses. The index is captured by value, so each scene keeps its
// own letter, and its objects are built only when the registered function runs.
void registerKidScenes(engine::World& world) {
  for (int letter = 0; letter < ruAlphabet::kCount; ++letter)
    world.RegisterScene(menu::kKidSceneStart + letter,
                        [letter](engine::World& w) { buildBalloonScene(w, letter); });
}

}  // namespace scene
