// The first start on scene 0: the splash once per run, the onboarding until it is finished, the counter of
// what the game holds, the interests and what they do, the plan preparation and the way into the menu.
#include <gtest/gtest.h>

#include "core/InterestOrder.h"
#include "core/LevelsSettings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/FirstStart.h"
#include "menu/support/menu_game.h"
#include "menu/words_count.h"

namespace {

// Scripted walks through the onboarding on simulated time. toPlanPage() and finish() carry a test
// from a fresh launch to the plan page or into the menu, and the small readers turn what is on
// screen into values to compare. Launching again keeps the store, which is how the tests see what
// one run leaves to the next.
class FirstStartTest : public MenuTest {
 protected:
  // Looked up on every call, because a new launch brings a new scene and a reference kept from the
  // old one would no longer be valid.
  FirstStart& controller() const { return *game->object("FirstStart").GetComponent<FirstStart>(); }
  bool onboarding() const { return game->active("FirstStartPanel"); }
  bool splash() const { return game->active("_screenSaver"); }
  // The page of the onboarding on screen, or "" when none or more than one.
  std::string page() const {
    std::string shown;
    for (const char* name : {"CounterPage", "CategoryPage", "PlanPage"})
      if (game->active(name)) shown += shown.empty() ? name : "+";
    // A second active page adds a "+", so two pages at once give "" and fail any comparison with a
    // page name.
    return shown.find('+') == std::string::npos ? shown : "";
  }
  std::vector<bool> reviewsShown() const {
    std::vector<bool> shown;
    for (auto& card : controller().reviews) shown.push_back(card->activeSelf());
    return shown;
  }
  // Expects the counter page with nothing chosen: tapping a tile that is already chosen would
  // clear it and leave no continue button. The first wait outlasts the splash, and the frame after
  // the tile lets the button appear.
  void toPlanPage(const char* tile = "CategoryTile2") {
    game->run(2.1f);
    game->tap("CounterNext");
    game->tap(tile);
    game->frame();
    game->tap("babyCategoryButton");
  }
  void finish() {
    toPlanPage();
    // The plan is ready after 13 s; before that there is no start button to tap.
    game->run(13.1f);
    game->tap("startLearning");
  }
};

TEST_F(FirstStartTest, TheFirstLaunchShowsTheSplashAndTheOnboardingUntilItIsFinished) {
  launchAsItIs();
  EXPECT_TRUE(splash());
  EXPECT_TRUE(onboarding());
  EXPECT_EQ(page(), "CounterPage");
  EXPECT_EQ(get("FirstStart"), 0) << "not seen before it is finished";
  EXPECT_EQ(get("OneLoading"), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(get("CurrentLevel", -1), 0) << "the menu saw the first start";

  // Left in the middle (the run ends on the plan page): the next launch begins it again.
  toPlanPage();
  launchAsItIs();
  EXPECT_TRUE(onboarding());
  EXPECT_EQ(page(), "CounterPage");
  finish();
  EXPECT_FALSE(onboarding());
  auto& j = store.journal;
  auto written = std::find(j.begin(), j.end(), "FirstStart=1");
  ASSERT_NE(written, j.end());
  // The save must be the very next entry, so that an app closed right after the onboarding does
  // not show it again.
  EXPECT_EQ(*(written + 1), "save");

  // The run before ended without world.quit(), so OneLoading is still 1 and the splash is held
  // back. The quit below sets it to 0, and the launch after that shows the splash again.
  launchAsItIs();
  EXPECT_FALSE(onboarding()) << "a later launch goes straight to the menu";
  EXPECT_FALSE(splash()) << "the last run did not quit in order";
  game->world.quit();
  EXPECT_EQ(get("OneLoading", -1), 0);
  EXPECT_EQ(get("OneLoading1", -1), 0);
  launchAsItIs();
  EXPECT_TRUE(splash()) << "after an orderly quit the next run opens with the splash";
  EXPECT_FALSE(onboarding());
  reload();
  EXPECT_FALSE(splash()) << "once per run";
}

TEST_F(FirstStartTest, TheOnboardingGreetsOnceAndASceneFlagBringsItBackOnEveryStart) {
  launchAsItIs();
  auto clips = game->takeClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "Music/button2"), 1);
  finish();
  launchAsItIs();
  clips = game->takeClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "Music/button2"), 0);
  for (int start = 0; start < 2; ++start) {
    // The run is built by hand because the flag has to be set after the scene is loaded and before
    // its first frame. The second pass shows that the flag works on every start, although finish()
    // had already stored the onboarding as seen.
    game.reset();
    game = std::make_unique<MenuRun>();
    game->world.LoadScene(0);
    controller().isFirstStart = true;
    game->frame();
    EXPECT_TRUE(onboarding()) << "start " << start;
    EXPECT_EQ(get("FirstStart"), 0);
  }
}

TEST_F(FirstStartTest, TheSplashClosesByItselfAtATapOrAtTheBackKey) {
  launchAsItIs();
  game->run(1.4f);
  EXPECT_TRUE(splash());
  // Together with the 1.4 s above this makes 1.6 s, so the splash has to close between the two.
  game->run(0.2f);
  EXPECT_FALSE(splash()) << "a moment, not a wait";
  for (bool byTap : {true, false}) {
    // Only an orderly quit makes the splash due again; without it the next launch would have
    // nothing to close.
    game->world.quit();
    launchAsItIs();
    ASSERT_TRUE(splash());
    if (byTap) {
      game->tap("_screenSaver");
    } else {
      game->world.pressBackKey();
      game->frame();
    }
    EXPECT_FALSE(splash()) << (byTap ? "tap" : "back");
  }
}

// The counter counts what the content holds: the words with their pictures.
TEST_F(FirstStartTest, TheCounterCountsTheWordsOfTheContentUpToTheirNumber) {
  launchAsItIs();
  const float target = controller()._maxDownloads;
  EXPECT_EQ(target, static_cast<float>(LevelsSettings::CountWords(game->world.resources())));
  // Makes sure there is something to count, as a target near zero would let the loop below pass
  // without showing much.
  ASSERT_GT(target, 10);
  const std::string prefix = "В азбуке 33 буквы\nи ";
  std::string last;
  // Below any count, so a first value of 0 is accepted.
  int previous = -1;
  for (int frame = 0; frame < 600; ++frame) {
    std::string text = game->text("_countDownloads");
    if (!text.empty()) {
      // rfind with position 0 matches only at the start, so this asks whether the text begins with
      // the prefix. Its size is in bytes, as substr expects, so the Cyrillic letters do not shift
      // the cut, and stoi stops at the word after the number.
      ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
      int value = std::stoi(text.substr(prefix.size()));
      ASSERT_GE(value, previous) << text;
      previous = value;
    }
    last = text;
    game->frame();
  }
  EXPECT_EQ(last, contentCountText(target));
  EXPECT_NEAR(controller()._smoothTime, 4, 1) << "long enough to be seen after the splash";
}

TEST_F(FirstStartTest, TheContinueButtonShowsWhileSomethingIsChosen) {
  launchAsItIs();
  game->run(2.1f);
  game->tap("CounterNext");
  EXPECT_EQ(page(), "CategoryPage");
  EXPECT_FALSE(game->active("babyCategoryButton"));
  auto tileColor = [&](int n) { return game->color("CategoryTile" + std::to_string(n)); };
  // Taken before anything is chosen, as the colour an unchosen tile must return to.
  const engine::Color normal = tileColor(1);
  game->tap("CategoryTile1");
  game->tap("CategoryTile4");
  // The second tap on tile 1 takes its choice back, so of three taps one choice is left, tile 4.
  game->tap("CategoryTile1");
  game->frame();
  EXPECT_TRUE(game->active("babyCategoryButton"));
  EXPECT_EQ(controller()._catSelectIndex, 1);
  EXPECT_EQ(tileColor(1), normal);
  EXPECT_NE(tileColor(4), normal);
  EXPECT_TRUE(game->active("CategoryCheck4"));
  game->tap("CategoryTile4");
  game->frame();
  EXPECT_FALSE(game->active("babyCategoryButton"));
  EXPECT_EQ(controller()._catSelectIndex, 0);

  // A count that has gone wrong is never taken below zero.
  game->tap("CategoryTile2");
  // Tile 2 is ticked, so the true count is 1. With 0 forced in, the next tap clears the tick and
  // would bring the count to -1 if nothing held it at zero.
  controller()._catSelectIndex = 0;
  game->tap("CategoryTile2");
  EXPECT_EQ(controller()._catSelectIndex, 0);
}

TEST_F(FirstStartTest, ThePlanIsPreparedWithTheSecondReviewAtEightSecondsAndReadyAtThirteen) {
  launchAsItIs();
  toPlanPage();
  EXPECT_EQ(page(), "PlanPage");
  EXPECT_EQ(reviewsShown(), (std::vector<bool>{true, false, false}));
  // The waits add up from the opening of the page: 7.9 s just before the second review, 8.1 s just
  // after it, 12.9 s with the ring full, and 13.0 s with the plan ready.
  game->run(7.9f);
  EXPECT_EQ(reviewsShown(), (std::vector<bool>{true, false, false}));
  game->run(0.2f);
  EXPECT_EQ(reviewsShown(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(game->active("learningPlanDone"));
  EXPECT_FALSE(game->active("startLearning"));
  game->run(4.8f);
  EXPECT_EQ(game->text("RingPercent"), "100") << "the ring is full before the plan is ready";
  EXPECT_TRUE(game->active("loadingPn"));
  game->run(0.1f);
  EXPECT_FALSE(game->active("loadingPn"));
  EXPECT_TRUE(game->active("learningPlanDone"));
  EXPECT_TRUE(game->active("startLearning"));
  for (const char* hidden : {"nextReview", "prevReview", "_loadingText"})
    EXPECT_FALSE(game->active(hidden)) << hidden;
  EXPECT_EQ(reviewsShown(), (std::vector<bool>{false, false, false}));
  // toPlanPage() chose tile 2 by default, so only the interest with that number may appear in the
  // plan.
  EXPECT_TRUE(game->active("PlanInterest2")) << "the chosen interest";
  EXPECT_FALSE(game->active("PlanInterest1"));
}

TEST_F(FirstStartTest, StartingToLearnOpensTheMenuAndReportsTheOnboardingSteps) {
  std::vector<std::string> reported;
  launchAsItIs();
  // Set after the launch, so only what is reported from here on is collected. An event without an
  // "ev" field reads as "" and is passed over.
  game->world.setEventSink([&](const nlohmann::json& e) {
    if (e.value("ev", "") == "analytics") reported.push_back(e["name"]);
  });
  toPlanPage();
  game->run(13.1f);
  game->tap("startLearning");
  EXPECT_FALSE(onboarding());
  // Comparing the whole list also checks the order and that nothing else was reported.
  EXPECT_EQ(reported, (std::vector<std::string>{"Start_Obychenie", "Start_FinishObychenie"}));
  // Closing the onboarding must leave no listener on its buttons, so that a later press cannot run
  // its steps again.
  for (const char* button : {"babyCategoryButton", "nextReview", "prevReview", "startLearning"})
    EXPECT_EQ(game->object(button).GetComponent<engine::Button>()->onClick.listenerCount(), 0) << button;
  game->tap("OpenLearningPath");
  EXPECT_TRUE(game->active("pnGame")) << "the menu behind it takes taps";
}

TEST_F(FirstStartTest, TheReviewCarouselStepsThroughItsCards) {
  launchAsItIs();
  toPlanPage();
  // The listeners are called directly, with no tap on the screen, and no time is run between
  // presses, so the timed change of review cannot mix in.
  auto next = [&] { game->object("nextReview").GetComponent<engine::Button>()->onClick.Invoke(); };
  auto previous = [&] { game->object("prevReview").GetComponent<engine::Button>()->onClick.Invoke(); };
  struct Step {
    std::function<void()> press;
    std::vector<bool> shown;
    int index;
  };
  // The index starts at 1 and stays within 0 to 3. At 3 another next changes nothing; going back
  // it reaches 0, and both 0 and 1 show the first card.
  const std::vector<Step> steps = {
      {next, {false, true, false}, 2},     {next, {false, false, true}, 3},
      {next, {false, false, true}, 3},     {previous, {false, true, false}, 2},
      {previous, {true, false, false}, 1}, {previous, {true, false, false}, 0},
      {previous, {true, false, false}, 0},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].press();
    EXPECT_EQ(reviewsShown(), steps[i].shown) << "step " << i;
    EXPECT_EQ(controller().indexReview, steps[i].index) << "step " << i;
  }
  // The presses left the index at 0. From 1 the timed step at 8 s leads to 2, the second card.
  controller().indexReview = 1;
  game->run(8.1f);
  EXPECT_EQ(reviewsShown(), (std::vector<bool>{false, true, false}))
      << "the timed step moves on as next does";
}

// Back steps to the page before (the plan page as it first came); on the first page it closes the
// onboarding for good.
TEST_F(FirstStartTest, TheBackKeyStepsBackPageByPageAndThenClosesTheOnboardingForGood) {
  launchAsItIs();
  toPlanPage();
  // The plan is taken to its end first, so that coming back to the page has something to undo: the
  // start button must be gone, the loading panel back and the first review showing.
  game->run(13.1f);
  ASSERT_TRUE(game->active("startLearning"));
  auto back = [&] {
    game->world.pressBackKey();
    game->frame();
  };
  back();
  EXPECT_EQ(page(), "CategoryPage");
  // No tile is tapped again, so this also shows that the choice outlives the step back.
  game->tap("babyCategoryButton");
  EXPECT_EQ(page(), "PlanPage");
  EXPECT_TRUE(game->active("loadingPn"));
  EXPECT_FALSE(game->active("startLearning"));
  EXPECT_EQ(reviewsShown(), (std::vector<bool>{true, false, false}));
  back();
  back();
  EXPECT_EQ(page(), "CounterPage");
  EXPECT_TRUE(onboarding());
  back();
  EXPECT_FALSE(onboarding());
  // Closing by Back counts as seen, just as finishing does.
  launchAsItIs();
  EXPECT_FALSE(onboarding());
}

// The chosen interests are kept, the ready plan says how many of their words come first, and in the
// games of the learning path those words stand first among their letter's words.
TEST_F(FirstStartTest, TheChosenInterestsPutTheirWordsFirstInTheGames) {
  // Has to be set before the launch, which loads the content the words are taken from.
  contentRoot = BUKVA_CONTENT_DIR;
  launchAsItIs();
  toPlanPage("CategoryTile3");  // transport
  // The choice is already stored on the plan page, before the onboarding is finished.
  EXPECT_EQ(store.GetString(interestOrder::kChosenKey), "transport");
  game->run(13.1f);
  auto& res = game->world.resources();
  auto levels = LevelsSettings::Load(res).levels;
  int words = interestOrder::countIn(levels, interestOrder::wordsOf(res, {"transport"}));
  // With too few transport words the comparisons below would pass without proving much.
  ASSERT_GT(words, 5);
  EXPECT_NE(game->text("planSummary").find(std::to_string(words)), std::string::npos)
      << game->text("planSummary");

  std::vector<Level> ordered;
  // Gives the words as the games get them, while `levels` above holds them in the order of the
  // content; the loop below compares the two.
  loadLevelsOnce(ordered, res);
  auto isTransport = [&](const std::string& w) { return interestOrder::wordsOf(res, {"transport"}).count(w); };
  for (size_t l = 0; l < levels.size(); ++l) {
    const auto &before = levels[l].words, &after = ordered[l].words;
    ASSERT_EQ(after.size(), before.size());
    // Two passes keep the content's order within each group: with T for transport, the words a,
    // T1, b, T2 become T1, T2, a, b.
    std::vector<std::string> expected;
    for (auto& w : before)
      if (isTransport(w)) expected.push_back(w);
    for (auto& w : before)
      if (!isTransport(w)) expected.push_back(w);
    EXPECT_EQ(after, expected) << levels[l].word;
    for (size_t w = 0; w < after.size(); ++w) {
      // Words, sprites and names are parallel lists joined only by index. The old place of the
      // word finds its old picture and name, which must have moved along with it.
      size_t was = std::find(before.begin(), before.end(), after[w]) - before.begin();
      EXPECT_EQ(ordered[l].sprites[w]->path, levels[l].sprites[was]->path) << after[w] << ": its picture goes with it";
      EXPECT_EQ(ordered[l].wordName[w]->name(), levels[l].wordName[was]->name()) << after[w];
    }
  }
  EXPECT_EQ(ordered[0].words.at(0), "автобус") << "А's transport word first";
}

TEST_F(FirstStartTest, AfterAFullResetNeitherTheOnboardingNorTheSplashComesBack) {
  launchAsItIs();
  // The reset comes while the onboarding is still open and unfinished, so the reload shows that
  // the reset itself keeps it closed afterwards.
  game->call("MenuHandler", "ClearGame");
  reload();
  EXPECT_FALSE(onboarding());
  EXPECT_FALSE(splash());
}

}  // namespace
