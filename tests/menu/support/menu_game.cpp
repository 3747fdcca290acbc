/*
 * Runs the menu scene without a window for the tests: a MenuRun owns one world, moves it on in
 * steps of a hundredth of a second, presses through the pointer input and writes down the sounds
 * it hears. MenuTest prepares the stored values first and then builds a MenuRun on them, so
 * progress must be set before a launch to be there at the start. Lookups that fail throw, which
 * ends the test at the wrong name.
 */
#include "menu/support/menu_game.h"

#include <stdexcept>

#include "engine/input.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "games/support/path_game_play.h"
#include "platform/draw/picture_pixels.h"
#include "scene/scenes.h"

MenuRun::MenuRun(const std::string& contentRoot) : world({contentRoot, 7}) {
  // Set before any scene is loaded, so the sounds of the start are caught too. The guide's voice
  // is kept apart from the rest, and a sound without a clip name is noted by its path.
  world.setEventSink([this](const nlohmann::json& e) {
    if (e.value("ev", "") != "sound") return;
    std::string clip = e["clip"].is_string() ? e["clip"].get<std::string>() : e.value("path", "");
    std::string source = e["source"].is_string() ? e["source"].get<std::string>() : "";
    (source == "GuideVoice" ? said : sounds)
        .push_back({e["t"].get<double>(), clip, e["how"].get<std::string>(), source});
  });
  scene::registerAll(world);
  draw::usePictureReader(world.resources());
}

void MenuRun::run(float seconds) {
  // Rounds to whole frames and never below one: 0.35 seconds give 35 frames, and 0 still gives
  // one.
  int frames = std::max(1, static_cast<int>(seconds * 100 + 0.5f));
  for (int i = 0; i < frames; ++i) world.step(0.01f);
}

void MenuRun::tap(const std::string& path) { tap(object(path)); }

void MenuRun::call(const std::string& target, const std::string& op, const nlohmann::json& args) {
  std::string error;
  if (!world.registry().call(world, target, op, args, error)) throw std::runtime_error(error);
  // An operation may ask for another scene; loading it here lets the caller look at the result at
  // once.
  world.applyPendingSceneLoad();
}

MenuHandler& MenuRun::menu() const {
  if (!MenuHandler::Instance) throw std::runtime_error("no live MenuHandler");
  return *MenuHandler::Instance;
}

engine::GameObject& MenuRun::object(const std::string& path) const {
  auto* o = world.FindIncludingInactive(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

std::string MenuRun::text(const std::string& path) const {
  auto* t = object(path).GetComponentInChildren<engine::Text>(true);
  if (!t) throw std::runtime_error("no text on " + path);
  return t->text;
}

engine::Color MenuRun::color(const std::string& path) const {
  return object(path).GetComponent<engine::Graphic>()->color;
}

bool MenuRun::interactable(const std::string& path) const {
  return object(path).GetComponent<engine::Button>()->interactable;
}

// Hands over the list and leaves an empty one, so each call tells only what sounded since the
// last.
std::vector<Sound> MenuRun::takeSounds() { return std::exchange(sounds, {}); }

std::vector<std::string> MenuRun::takeClips() {
  std::vector<std::string> clips;
  for (auto& s : takeSounds()) clips.push_back(s.clip);
  return clips;
}

std::vector<std::string> MenuRun::takeSaid() {
  std::vector<std::string> clips;
  for (auto& s : std::exchange(said, {})) clips.push_back(s.clip);
  return clips;
}

MenuRun& MenuTest::launch() {
  store.SetInt("FirstStart", 1);
  store.SetInt("OneLoading", 1);
  return launchAsItIs();
}

MenuRun& MenuTest::launchAsItIs() {
  // The old run goes first, because MenuHandler::Instance is shared and two live worlds would
  // compete for it.
  game.reset();
  game = std::make_unique<MenuRun>(contentRoot);
  game->world.LoadScene(0);
  game->frame();
  return *game;
}

// Loads the scene again in the same world, unlike a launch, which builds a new one.
void MenuTest::reload() {
  game->world.LoadScene(0);
  game->world.applyPendingSceneLoad();
  game->frame();
}

MenuRun& MenuTest::launchAtLetter(int letter) {
  set("GameCatalog", 1);
  launch();
  game->call("MenuHandler", "SetCurrentLevel", {letter});
  return *game;
}

void MenuTest::setStars(int letter, std::vector<int> stars) {
  // The stars follow the order of kStarPrefixes, so the list must not be longer than that array.
  for (size_t g = 0; g < stars.size(); ++g) set(kStarPrefixes[g] + std::to_string(letter), stars[g]);
}

void MenuRun::tap(const engine::GameObject& object) {
  engine::Vec2 at = object.worldCenter();
  // Down and up fall into the same frame. The press goes to a point, so whatever receives input
  // there gets it, even if it is another object.
  world.input().pointerDown(at);
  world.input().pointerUp(at);
  frame();
}

void MenuTest::winGame(PathGameId id) {
  // The letter panel must be open, since the launcher is tapped on it.
  game->tap(std::string("pnGame/") + pathGame(id).launcher + "/PlayGame");
  playOf(id).win(*game);
}
