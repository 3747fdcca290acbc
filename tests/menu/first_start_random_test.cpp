// A child beside the parent presses everything during the onboarding, in every order and during every
// animation; the onboarding stays whole and can always be finished.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <sstream>

#include "engine/ui/image.h"
#include "menu/CircularProgressBar.h"
#include "menu/FirstStart.h"
#include "menu/support/menu_game.h"

namespace {

// One list for all the pages: step() draws from it without looking at the screen, so it also taps
// things that are hidden at that moment.
const std::vector<std::string> kTargets = {
    "CounterNext",   "CategoryTile1", "CategoryTile2",      "CategoryTile3",   "CategoryTile4",
    "CategoryTile5", "CategoryTile6", "babyCategoryButton", "prevReview",      "nextReview",
    "startLearning", "_screenSaver",  "OpenAlphabet",       "OpenLearningPath"};

// Random steps go on against one launch after another, and checkInvariants() follows each step.
// What must not go backwards within a run (the closed splash, the closed onboarding, the ring) is
// remembered in the members at the end, so every relaunch has to reset them.
class OnboardingPresses : public MenuTest {
 protected:
  FirstStart& controller() const { return *game->object("FirstStart").GetComponent<FirstStart>(); }
  bool open() const { return game->active("FirstStartPanel"); }

  std::string context() const {
    std::ostringstream out;
    out << "seed " << seed << ", last steps:";
    for (auto& s : steps) out << " | " << s;
    return out.str();
  }
  void note(std::string step) {
    steps.push_back(std::move(step));
    // Only the last 15 steps are kept; the seed in context() is what repeats the whole run.
    if (steps.size() > 15) steps.pop_front();
  }

  void launchFresh() {
    // The store is emptied before the launch, so the game starts as one whose onboarding has never
    // been closed.
    store.DeleteAll();
    launchAsItIs();
    seenClosed = splashClosed = false;
    lastFill = 0;
    note("fresh launch");
  }

  // Out of 100: 58 named taps, 6 taps at a point, 26 waits of up to 0.6 s, 6 of up to 8 s, 1 Back,
  // 1 quit and launch, 2 fresh launches. Adding or moving a draw changes every later step of a
  // seed.
  void step(std::mt19937& rnd) {
    int kind = std::uniform_int_distribution<int>(0, 99)(rnd);
    if (kind < 58) {
      const std::string& target =
          kTargets[std::uniform_int_distribution<size_t>(0, kTargets.size() - 1)(rnd)];
      note("tap " + target);
      game->tap(target);
    } else if (kind < 64) {
      // The braces fix the order of the two draws, x before y, so a seed gives the same points
      // with any compiler.
      engine::Vec2 at{std::uniform_real_distribution<float>(-960, 960)(rnd),
                      std::uniform_real_distribution<float>(-540, 540)(rnd)};
      note("tap at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
      game->world.input().pointerDown(at);
      game->world.input().pointerUp(at);
      game->frame();
    } else if (kind < 96) {
      float seconds = std::uniform_real_distribution<float>(0.01f, kind < 90 ? 0.6f : 8)(rnd);
      note("wait " + std::to_string(seconds));
      game->run(seconds);
    } else if (kind < 97) {
      note("back");
      game->world.pressBackKey();
      game->frame();
    } else if (kind < 98) {
      note("quit and launch");
      // The store is kept here, unlike in launchFresh(). The splash may show again after an
      // orderly quit, so the flags start over.
      game->world.quit();
      launchAsItIs();
      seenClosed = splashClosed = false;
      lastFill = 0;
    } else {
      launchFresh();
    }
  }

  // An ASSERT leaves only this function, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE
  // to end the test as well.
  void checkInvariants() {
    FirstStart& c = controller();
    ASSERT_EQ(get("FirstStart"), open() ? 0 : 1) << "seen exactly when it has been closed; " << context();
    // Set on the first check that finds the splash gone, so the assertion below can fail only on a
    // later check that sees it again.
    if (!game->active("_screenSaver")) splashClosed = true;
    ASSERT_FALSE(splashClosed && game->active("_screenSaver")) << "the splash came back; " << context();
    if (!open()) seenClosed = true;
    ASSERT_FALSE(seenClosed && open()) << "the onboarding came back; " << context();
    if (!open()) return;

    int pages = 0;
    for (const char* page : {"CounterPage", "CategoryPage", "PlanPage"}) pages += game->active(page);
    ASSERT_EQ(pages, 1) << context();

    int ticks = 0;
    for (int n = 1; n <= 6; ++n) {
      // activeSelf() reads the tick's own switch, so the choice can be checked while another page
      // is showing.
      bool ticked = game->object("CategoryCheck" + std::to_string(n)).activeSelf();
      ticks += ticked;
      ASSERT_EQ(game->color("CategoryTile" + std::to_string(n)),
                ticked ? c.categorySelectedColor : c.categoryColor)
          << "tile " << n << "; " << context();
    }
    ASSERT_EQ(c._catSelectIndex, ticks) << context();
    ASSERT_EQ(game->object("babyCategoryButton").activeSelf(), ticks > 0) << context();

    bool ready = game->object("learningPlanDone").activeSelf();
    readyPlans += ready;
    int cards = 0;
    for (auto& card : c.reviews) cards += card->activeSelf();
    // While the plan is being prepared exactly one review card is switched on; once it is ready
    // there are none.
    ASSERT_EQ(cards, ready ? 0 : 1) << context();
    ASSERT_EQ(game->object("startLearning").activeSelf(), ready) << context();
    ASSERT_EQ(game->object("loadingPn").activeSelf(), !ready) << context();

    auto& ring = *game->object("loadingPn").GetComponent<CircularProgressBar>();
    if (!game->active("PlanPage")) lastFill = 0;  // Back and a new run begin the page again
    if (game->active("loadingPn")) {
      float fill = ring.loadingImage->fillAmount;
      ASSERT_GE(fill, lastFill) << "the ring ran back; " << context();
      ASSERT_EQ(ring.loadingText->text, std::to_string(roundedPercent(fill))) << context();
      lastFill = fill;
    }
  }

  // Whatever happened, the parent can still go through to the menu.
  void finish() {
    if (!open()) return;
    // Outlasts the splash, which would otherwise take the first tap.
    game->run(2.1f);
    // Each page is looked up afresh, so the way starts wherever the presses stopped and the
    // counter page leads on into the next condition.
    if (game->active("CounterPage")) game->tap("CounterNext");
    if (game->active("CategoryPage")) {
      // A tile is tapped only when none is chosen, since the continue button needs a choice and a
      // second tap would take one away. The frame after it lets the button appear.
      if (controller()._catSelectIndex == 0) game->tap("CategoryTile3");
      game->frame();
      game->tap("babyCategoryButton");
    }
    ASSERT_TRUE(game->active("PlanPage")) << context();
    // A little over the 13 s the plan needs from its start, so it is enough from any point of the
    // preparation.
    game->run(13.1f);
    game->tap("startLearning");
    ASSERT_FALSE(open()) << "the onboarding could not be finished; " << context();
  }

  uint32_t seed = 0;
  std::deque<std::string> steps;
  bool seenClosed = false, splashClosed = false;
  float lastFill = 0;
  int readyPlans = 0;  // steps that saw the ready plan: the presses got that far
};

TEST_F(OnboardingPresses, ThousandsOfRandomPressesKeepItWholeAndFinishable) {
  for (uint32_t s : {11u, 12u, 13u}) {
    seed = s;
    std::mt19937 rnd(seed);
    launchFresh();
    for (int i = 0; i < 1000; ++i) {
      step(rnd);
      ASSERT_NO_FATAL_FAILURE(checkInvariants());
    }
    ASSERT_NO_FATAL_FAILURE(finish());
  }
  // Without this the run could pass while never reaching a ready plan.
  EXPECT_GT(readyPlans, 0);
}

}  // namespace
