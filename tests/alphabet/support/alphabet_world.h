#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alphabet/gamemanager.h"
#include "engine/prefs.h"
#include "engine/support/temp_folder.h"
#include "engine/world.h"

namespace alphabet_test {

// The store in memory, counting its saves.
class CountingPrefs : public engine::Prefs {
 public:
  void SetInt(const std::string& key, int32_t value) override { inner_->SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { inner_->SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override { inner_->SetString(key, value); }
  std::optional<Value> Get(const std::string& key) const override { return inner_->Get(key); }
  void DeleteKey(const std::string& key) override { inner_->DeleteKey(key); }
  void DeleteAll() override { inner_->DeleteAll(); }
  void Save() override { ++saves; }
  std::vector<std::string> Keys() const override { return inner_->Keys(); }
  int saves = 0;

 private:
  std::unique_ptr<engine::Prefs> inner_ = engine::makeMemoryPrefs();
};

// A sound started on one of the channels.
struct Sound {
  std::string clip;    // empty for a missing clip
  std::string source;  // the channel's object name; empty for a free-standing sound
  double t = 0;
  std::string how;  // "play", or "oneshot" for a sound laid over what the channel plays
};

// Content made of the fixture letter lists and short sounds and pictures of known lengths:
//   list 0: А Б Ы Ь К; list 1: Б В Г Д; list 2: the ten vowels; list 3: Б В Г Д Ж; list 4: З Б Г;
//   list 5: forty letters. "Music/Б" and "Music/Б0" last 1.5 s, "Music/А" 0.5 s, the others 0.2 s.
class AlphabetTest : public testing::Test {
 protected:
  AlphabetTest();
  ~AlphabetTest() override;

  // Builds the alphabet layer in a fresh world; the store keeps what the test put there.
  void build();
  engine::World& world() { return *world_; }
  gamemanager& gm();
  engine::GameObject& object(const std::string& name);
  bool active(const std::string& name);

  // Runs frames of `dt` for `seconds` of game time.
  void run(float seconds, float dt = 0.01f);
  void frames(int count, float dt = 0.01f);
  // Presses and releases over the object's centre through the real hit test, then runs one frame.
  void tap(const std::string& name);
  // Presses on the object, holds for `seconds` of real time and lets go: the frames that take the press
  // and the release lie `seconds` apart.
  void hold(const std::string& name, float seconds);
  // Unlocks the parents' buttons with a hold on the lock.
  void unlock() { hold("Lock", 1.6f); }
  // Opens the alphabet screen and waits until the grid is built.
  void openScreen();

  std::vector<Sound> soundsOn(const std::string& source) const;
  std::vector<std::string> clipsOn(const std::string& source) const;
  void forgetSounds() { sounds_.clear(); }
  const std::vector<std::string>& analyticsEvents() const { return analytics_; }
  std::vector<nlohmann::json> eventsOf(const std::string& kind) const;
  std::vector<std::string> letterButtons();
  // The picture child 0 of a letter button shows, or "" when none.
  std::string pictureOf(const std::string& button);
  bool sounding(const std::string& button);

  TempFolder content_;
  CountingPrefs prefs_;

 private:
  std::unique_ptr<engine::World> world_;
  std::vector<Sound> sounds_;
  std::vector<std::string> analytics_;
  std::vector<nlohmann::json> events_;
};

// The letters of a list, in its order.
std::vector<std::string> letters(const std::vector<QuestionList>& list);
// The alphabet holds the letters of content list `type`, in any order (shuffling reorders them).
bool holdsList(gamemanager& gm, int type);

}  // namespace alphabet_test
