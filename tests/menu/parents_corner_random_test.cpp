// Seeded random play on the parents' corner and its padlock: short and long holds, Back during them, every
// setting pressed in any order, the limit reached and lifted, focus lost. After every step the corner shows
// what the family's store holds, opens only through a full hold, and the sleeping owl covers the game only
// while the day's limit is reached and not lifted.
#include <array>
#include <random>

#include "core/ActivityRecord.h"
#include "core/ParentSettings.h"
#include "engine/input.h"
#include "menu/support/menu_game.h"
#include "menu/support/step_log.h"
#include "menu/support/test_day.h"

namespace {

class ParentsCornerRandom : public MenuTest {
 protected:
  StepLog log{20270103};
  std::mt19937 random{log.seed()};
  bool heldOpen = false;  // a full hold opened the corner since it last closed

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  bool open() { return game->active("ParentsCorner"); }
  // What a tap at the object's centre reaches now (the sleeping owl covers everything).
  bool reachable(const std::string& name) {
    auto& object = game->object(name);
    return object.activeInHierarchy() && game->world.input().receiverAt(object.worldCenter()) == &object;
  }

  void hold(const std::string& lock, float seconds, bool backMeanwhile) {
    auto at = game->object(lock).worldCenter();
    game->world.input().pointerDown(at);
    game->run(seconds / 2);
    if (backMeanwhile) game->world.pressBackKey();
    game->run(seconds / 2);
    game->world.input().pointerUp(at);
    game->frame();
  }

  void step() {
    static const std::array<const char*, 8> controls = {
        "CornerVoiceLess", "CornerVoiceMore", "CornerEffectsLess", "CornerEffectsMore",
        "CornerFullscreen", "CornerDailyLimit", "CornerSavePicture", "CornerClose"};
    switch (pick(8)) {
      case 0: {
        float seconds = pick(2) ? 1.6f : 0.2f + 0.3f * static_cast<float>(pick(4));
        bool back = pick(4) == 0;
        log.add("hold the lock " + std::to_string(seconds) + (back ? " s with Back" : " s"));
        if (!reachable("CornerLock")) return;
        hold("CornerLock", seconds, back);
        heldOpen = seconds >= 1.5f && !back;
        return;
      }
      case 1:
      case 2:
      case 3: {
        const char* control = controls[static_cast<size_t>(pick(8))];
        log.add(std::string("tap ") + control);
        if (!reachable(control)) return;
        game->tap(control);
        if (std::string(control) == "CornerClose") heldOpen = false;
        return;
      }
      case 4:
        log.add("Back");
        game->world.pressBackKey();
        game->frame();
        if (!open()) heldOpen = false;
        return;
      case 5:
        log.add("focus lost and back");
        game->world.focusChanged(false);
        game->run(0.5f);
        game->world.focusChanged(true);
        game->frame();
        return;
      case 6: {
        int minutes = pick(40);
        log.add("the child has played " + std::to_string(minutes) + " minutes today");
        activity::addPlaySeconds(store, kToday, minutes * 60);
        game->run(1.5f);
        return;
      }
      default:
        log.add("lift the limit by the sleeping owl's padlock");
        if (game->active("pnDayOver")) hold("DayOverLock", 1.6f, false);
        return;
    }
  }

  void check() {
    auto s = parentSettings::read(store);
    if (open() != heldOpen) FAIL() << "the corner is " << (open() ? "open" : "closed") << "\n" << log.report();
    if (open()) {
      ASSERT_EQ(game->text("CornerVoiceValue"), std::to_string(s.voiceVolume)) << log.report();
      ASSERT_EQ(game->text("CornerEffectsValue"), std::to_string(s.effectsVolume)) << log.report();
      ASSERT_EQ(game->text("CornerFullscreenValue"), s.startFullscreen ? "да" : "нет") << log.report();
      std::string limit = s.dailyLimit == 0 ? "без ограничения" : std::to_string(s.dailyLimit) + " мин";
      ASSERT_EQ(game->text("CornerDailyLimitValue"), limit) << log.report();
    }
    bool lifted = store.GetString(parentSettings::kLimitLiftedOn) == activity::dayText(kToday);
    bool reached = s.dailyLimit > 0 && !lifted && activity::lastDays(store, kToday, 1)[0].minutes >= s.dailyLimit;
    ASSERT_EQ(game->active("pnDayOver"), reached) << log.report();
  }
};

TEST_F(ParentsCornerRandom, EveryOrderOfPressesKeepsTheCornerTrueAndTheLockShut) {
  launch();
  game->world.setWallClockStart(activity::middayOf(kToday));
  std::cout << "seed " << log.seed() << "\n";
  for (int i = 0; i < 1500; ++i) {
    step();
    game->run(1.1f);  // the limit is looked at once a second
    check();
    if (HasFatalFailure() || HasFailure()) return;
  }
}

}  // namespace
