// A child taps whatever is on screen, locked or not, presses Back and waits, in every order: the guide
// voice always says the topmost screen's task once it comes to the top, speaks for no screen but the
// topmost, never talks over speech that began after its phrase, and never hangs on.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/audio.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "menu/GuideVoice.h"
#include "menu/support/menu_game.h"
#include "menu/support/step_log.h"

namespace {

class GuidanceRandomTest : public MenuTest {
 protected:
  std::vector<engine::GameObject*> buttons() const {
    std::vector<engine::GameObject*> found;
    game->world.forEachActive([&](engine::GameObject& o) {
      if (o.GetComponent<engine::Button>()) found.push_back(&o);
    });
    return found;
  }

  // What breaks a rule, or empty.
  std::string broken() {
    GuideVoice* guide = GuideVoice::Instance.get();
    if (!guide) return "";
    SpokenTask* top = SpokenTask::topmost(game->world);
    if (top && top->pending()) return "the topmost task " + top->gameObject().name + " was never said";
    if (guide->speaking() && guide->speakingFor() && guide->speakingFor() != top)
      return "the guide speaks for " + guide->speakingFor()->gameObject().name + " under another screen";
    // Speech that began after the guide's phrase silences it within a frame: a voice seen at the check
    // before is one the guide has had time to hear.
    engine::VoiceId guideVoice = 0;
    std::set<engine::VoiceId> seen;
    for (const auto& v : game->world.audio().voices()) {
      if (v.source == guide->source.get()) guideVoice = v.id;
      seen.insert(v.id);
    }
    std::swap(seen, seenBefore_);
    for (const auto& v : game->world.audio().voices())
      if (guideVoice && v.id > guideVoice && seen.count(v.id) && v.source != guide->source.get() && !v.loop &&
          !v.paused && v.clip && !v.clip->missing && GuideVoice::isSpeech(v.clip->path))
        return "the guide talks over " + v.clip->path + " on " +
               (v.source ? v.source->gameObject().name : "") +
               " (its own: " + (guide->source->clip ? guide->source->clip->path : "") + ")";
    speakingSince_ = guide->speaking() ? speakingSince_ : now();
    if (now() - speakingSince_ > 12) return "the guide has been speaking for 12 s";
    return "";
  }
  double now() const { return game->world.time().time; }

  double speakingSince_ = 0;
  std::set<engine::VoiceId> seenBefore_;
};

TEST_F(GuidanceRandomTest, RandomTapsBackAndPausesKeepTheGuideOnTheTopmostScreen) {
  StepLog log(std::random_device{}());
  std::mt19937 random(log.seed());
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  setStars(0, {3, 3, 3, 3});
  setStars(1, {3, 1, 0, 2});
  set("AllStarCount", 9);
  launch();
  std::set<std::string> screens;
  for (int step = 0; step < 1500; ++step) {
    int kind = pick(10);
    if (kind < 7) {
      auto all = buttons();
      if (all.empty()) continue;
      engine::GameObject* b = all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
      log.add("tap " + b->name);
      game->tap(*b);
    } else if (kind < 8) {
      log.add("back");
      game->world.pressBackKey();
      game->frame();
    } else {
      float seconds = 0.05f * static_cast<float>(1 + pick(40));
      log.add("wait " + std::to_string(seconds));
      game->run(seconds);
    }
    game->frame();
    if (std::string what = broken(); !what.empty()) FAIL() << what << "\n" << log.report();
    if (SpokenTask* top = SpokenTask::topmost(game->world)) screens.insert(top->gameObject().name);
  }
  EXPECT_GE(screens.size(), 6u) << "a run that stays on few screens proves little\n" << log.report();
}

}  // namespace
