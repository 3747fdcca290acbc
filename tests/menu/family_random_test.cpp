// Seeded random play over the family's screens (a few thousand taps, holds of the padlock, typing, Back,
// pauses and relaunches) while the playing child's games write progress. After every step: a child who
// did not play during it has the stored values they had, unless a parent erased them; «Кто играет?»
// shows every child with their picture, and the family panel every name; no two children share a picture.
// BUKVA_SEED=N replays a run, BUKVA_FAMILY_STEPS=N makes it longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "core/Family.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "menu/support/family_game.h"
#include "menu/support/step_log.h"

namespace {

using Values = std::map<std::string, engine::Prefs::Value>;

// What the playing child's games write, with the largest value each takes.
struct Written {
  const char* key;
  int most;
};
const Written kWritten[] = {{"AllStarCount", 60}, {"PathGame0", 3},           {"STICKER_OPEN3", 0},
                            {"ZvukType", 2},      {"ScratchGameLastLvl", 33}, {"PlacedStickers", 24}};
const engine::Key kKeys[] = {engine::Key::F,         engine::Key::D,     engine::Key::Q,
                             engine::Key::Backspace, engine::Key::Enter, engine::Key::Space};

class FamilyRandomPlay : public FamilyMenuTest {
 protected:
  FamilyRandomPlay() : log(2401), random_(log.seed()) {}

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

  static bool inFamilyLayer(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
      if (o->name == "FamilyLayer") return true;
    return false;
  }

  // The buttons a tap reaches now on the family's screens and the menu's corner.
  std::vector<engine::GameObject*> reachableButtons() {
    std::vector<engine::GameObject*> found;
    game->world.forEachActive([&](engine::GameObject& object) {
      if (!object.GetComponent<engine::Button>()) return;
      bool family = object.name == "PlayingChild" || inFamilyLayer(object);
      if (family && game->world.input().receiverAt(object.worldCenter()) == &object) found.push_back(&object);
    });
    return found;
  }

  std::map<std::string, Values> snapshot() {
    std::map<std::string, Values> stores;
    for (int i = 0; i < static_cast<int>((*family)->children().size()); ++i)
      stores[(*family)->children()[static_cast<size_t>(i)].store] = valuesOf(storeOf(i));
    return stores;
  }
  std::string playingStore() { return (*family)->children()[static_cast<size_t>((*family)->chosen())].store; }

  // One step; returns what it was, for the log.
  std::string step() {
    int dice = pick(100);
    // A parent at the family panel stays at it a while.
    if (game->active("pnFamily") && dice >= 58 && dice < 74 && chance(0.7)) dice = 0;
    if (dice < 50) {
      auto buttons = reachableButtons();
      if (buttons.empty()) {  // the exit panel over the menu, which Back closes
        game->world.pressBackKey();
        game->frame();
        return "nothing to tap: Back";
      }
      engine::GameObject* target = buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))];
      lastTap_ = target->name;
      game->tap(*target);  // it may be gone with the scene it was in
      return "tap " + lastTap_;
    }
    if (dice < 58) {
      if (!reachable("FamilyLock")) return "no lock";
      float seconds = chance(0.6) ? 1.5f + 0.1f * static_cast<float>(pick(6))
                                  : 0.3f + 0.1f * static_cast<float>(pick(12));
      holdLock(seconds);
      return "hold the lock " + std::to_string(seconds) + " s";
    }
    if (dice < 66) {
      game->world.pressBackKey();
      game->frame();
      return "Back";
    }
    if (dice < 74) {
      float seconds = 0.05f * static_cast<float>(1 + pick(50));
      game->run(seconds);
      return "pause " + std::to_string(seconds) + " s";
    }
    if (dice < 90) {
      const Written& written = kWritten[pick(std::size(kWritten))];
      int value = written.key == std::string("ZvukType") ? 1 + pick(2) : pick(written.most + 1);
      playing().SetInt(written.key, value);
      if (chance(0.3)) playing().SetString("TrainerText", std::string(1 + pick(3), 'A'));
      if (chance(0.5)) playing().Save();
      game->frame();
      return std::string("the game writes ") + written.key + " = " + std::to_string(value);
    }
    if (dice < 97) {
      engine::Key key = kKeys[pick(std::size(kKeys))];
      game->world.input().keyDown(key);
      game->frame();
      return "a key of the keyboard";
    }
    relaunch();
    return "relaunch";
  }

  void checkScreens(std::string& fault) {
    const auto& children = (*family)->children();
    std::set<int> pictures;
    for (const Child& child : children)
      if (!pictures.insert(child.picture).second)
        fault += " two children share picture " + std::to_string(child.picture);
    if (game->active("pnWhoPlays"))
      for (int i = 0; i < Family::kMostChildren; ++i) {
        std::string card = "WhoPlaysChild" + std::to_string(i);
        bool used = i < static_cast<int>(children.size());
        if (game->active(card) != used) fault += " " + card + (used ? " hidden" : " shown");
        if (!used) continue;
        const Child& child = children[static_cast<size_t>(i)];
        if (game->text(card + "Name") != child.name) fault += " " + card + " names another";
        auto* face = game->object(card + "Picture").GetComponent<engine::Image>();
        if (face->sprite != game->world.resources().LoadSprite(pictureOf(child)))
          fault += " " + card + " shows another picture";
      }
    if (game->active("pnFamily"))
      for (size_t i = 0; i < children.size(); ++i) {
        std::string shown = game->text("FamilyNameText" + std::to_string(i));
        std::string name = children[i].name.empty() ? "Без имени" : children[i].name;
        if (shown != name) fault += " the panel shows " + shown + " for " + name;
      }
  }

  void play(int steps) {
    for (int n = 0; n < steps; ++n) {
      auto before = snapshot();
      std::string playedBefore = playingStore();
      lastTap_.clear();
      log.add(step());
      std::string playedAfter = playingStore();
      if (playedAfter != playedBefore) ++switches_;
      if (!lastTap_.empty()) ++tapped_[lastTap_];
      sizes_.insert((*family)->children().size());
      std::string fault;
      for (const auto& [store, values] : snapshot()) {
        if (store == playedBefore || store == playedAfter || !before.count(store)) continue;
        bool erased = values.empty() && lastTap_ == "FamilyConfirmYes";
        if (values != before.at(store) && !erased)
          fault += " the store " + store + " changed while another child played";
      }
      checkScreens(fault);
      if (!fault.empty()) FAIL() << "step " << n << ":" << fault << "\n" << log.report();
    }
  }

  StepLog log;
  std::mt19937 random_;
  std::string lastTap_;
  int switches_ = 0;
  std::map<std::string, int> tapped_;
  std::set<size_t> sizes_;
};

TEST_F(FamilyRandomPlay, OneChildsStoredValuesNeverChangeWhileAnotherPlays) {
  openFamily();
  family->firstStartSeen();
  family->add("Аня", 3);
  family->add("", 5);
  for (int i = 0; i < 3; ++i) storeOf(i).SetInt("AllStarCount", 10 * (i + 1));
  launchAsItIs();
  const char* longer = std::getenv("BUKVA_FAMILY_STEPS");  // a longer run by hand
  play(longer ? std::atoi(longer) : 4000);
  // The run went everywhere: switches, the panel's every question, families of three sizes up to four.
  EXPECT_GE(switches_, 5) << log.report();
  for (const char* control :
       {"FamilyAdd", "FamilyConfirmYes", "NameDone", "ChildPicture3", "FamilyCardClose"})
    EXPECT_GT(tapped_[control], 0) << control << "\n" << log.report();
  EXPECT_TRUE(sizes_.size() >= 3 && *sizes_.rbegin() >= 4) << log.report();

  game.reset();  // the run ends, and what it writes as it ends (the last play time) belongs to it
  for (int i = 0; i < static_cast<int>((*family)->children().size()); ++i) storeOf(i).Save();
  auto inMemory = snapshot();
  family->reopen();
  EXPECT_EQ(snapshot(), inMemory) << log.report();
}

}  // namespace
