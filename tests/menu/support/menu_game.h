#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PathGames.h"
#include "engine/world.h"
#include "menu/MenuHandler.h"
#include "menu/support/journal_prefs.h"

// A sound the game started, as the world reported it.
struct Sound {
  double t;
  std::string clip;  // the asked path, also when the file is missing
  std::string how;   // "play", "oneshot" or "free"
  std::string source;
};

// One run of the app: the real scene 0 (and the kid scenes) in a headless world on tiny fixture sounds.
// Frames are 0.01 s. The store is the test's and outlives the run, as the player's store does.
class MenuRun {
 public:
  explicit MenuRun(const std::string& contentRoot = BUKVA_FIXTURES "/menu");
  engine::World world;
  std::vector<Sound> sounds;  // every sound but the guide's
  std::vector<Sound> said;    // what the guide voice said (the screens' tasks)

  // Runs frames for `seconds` of game time (at least one frame).
  void run(float seconds);
  void frame() { run(0.01f); }
  // A press and a release on the centre of the object, through the real hit test, then one frame.
  void tap(const std::string& path);
  void tap(const engine::GameObject& object);
  // Calls a public operation through the registry, as a scene binding or the driver does.
  void call(const std::string& target, const std::string& op,
            const nlohmann::json& args = nlohmann::json::array());

  MenuHandler& menu() const;
  engine::GameObject& object(const std::string& path) const;  // inactive ones too
  bool active(const std::string& path) const { return object(path).activeInHierarchy(); }
  std::string text(const std::string& path) const;
  engine::Color color(const std::string& path) const;
  bool interactable(const std::string& path) const;
  // The sounds started since the last call.
  std::vector<Sound> takeSounds();
  std::vector<std::string> takeClips();
  // The guide's clips since the last call.
  std::vector<std::string> takeSaid();
};

// Each test owns a store; `launch()` starts the app on it, `reload()` loads scene 0 again for real.
class MenuTest : public testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::Use(&store); }
  void TearDown() override {
    game.reset();
    engine::PlayerPrefs::Use(nullptr);
  }

  // A new start of the app by a player who has been through the first start (the splash and the
  // onboarding are not shown): a fresh world, scene 0 and its first frame.
  MenuRun& launch();
  // The same on the store as it stands, which shows the splash and, on a fresh store, the onboarding.
  MenuRun& launchAsItIs();
  // A launch with the catalogue open at `letter`, whose game panel the learning path or the catalogue shows.
  MenuRun& launchAtLetter(int letter);
  // Scene 0 anew in the same run (the store keeps its unsaved writes), and its first frame.
  void reload();
  void set(const std::string& key, int value) { store.SetInt(key, value); }
  int get(const std::string& key, int defaultValue = 0) const { return store.GetInt(key, defaultValue); }
  bool has(const std::string& key) const { return store.HasKey(key); }
  // Stars of the four games (in launcher order) at one letter.
  void setStars(int letter, std::vector<int> stars);
  // Opens a game from the letter panel at the current letter and plays it to the third star.
  void winGame(PathGameId id);

  JournalPrefs store;
  std::unique_ptr<MenuRun> game;
  std::string contentRoot = BUKVA_FIXTURES "/menu";
};

// The four games of the learning path, in launcher order, and their star prefixes.
inline const std::vector<PathGame> kPathOnly = [] {
  std::vector<PathGame> out;
  for (const PathGame& g : kPathGames)
    if (g.onPath) out.push_back(g);
  return out;
}();
inline const std::vector<std::string> kStarPrefixes = [] {
  std::vector<std::string> out;
  for (const PathGame& g : kPathOnly) out.push_back(g.starPrefix);
  return out;
}();
