// The loading ring of the plan preparation: eased and linear filling, the label, completion.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/CircularProgressBar.h"

namespace {

class ProgressRingTest : public testing::Test {
 protected:
  // The ring is wired by hand on a bare canvas, with no scene loaded. The log sink holds a pointer
  // to this fixture, so the destructor has to take it out before the logs vector is gone.
  ProgressRingTest() {
    auto& canvas = world.CreateObject("Canvas");
    ring = &canvas.AddComponent<CircularProgressBar>();
    ring->loadingImage = &world.CreateObject("Fill", &canvas).AddComponent<engine::Image>();
    ring->loadingText = &world.CreateObject("Label", &canvas).AddComponent<engine::Text>();
    engine::setDebugLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  ~ProgressRingTest() override { engine::setDebugLogSink(nullptr); }

  // Frames of 1/64 s, which add up exactly.
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 1.1 s is 70.4 frames and runs 70, and 0.05 s
    // is 3.2 frames and runs 3.
    for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) world.step(1.0f / 64);
  }
  // Shows the ring afresh.
  void show() {
    // Switching off first matters: the ring is already active, and it starts over when it becomes
    // active again. Settings such as the duration are therefore changed before this call.
    ring->gameObject().SetActive(false);
    ring->gameObject().SetActive(true);
  }
  float fill() const { return ring->loadingImage->fillAmount; }
  std::string shown() const { return ring->loadingText->text; }

  engine::World world;
  CircularProgressBar* ring = nullptr;
  std::vector<std::string> logs;
};

// The easing is the smoothstep curve 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625,
// shown as 16, and at t = 0.5 it is exactly one half.
TEST_F(ProgressRingTest, TheEasedRingShowsSixteenAtAQuarterAndFiftyAtHalfTime) {
  ring->durationInSeconds = 4;
  show();
  run(1);
  EXPECT_FLOAT_EQ(fill(), 0.15625f);
  EXPECT_EQ(shown(), "16");
  run(1);
  EXPECT_FLOAT_EQ(fill(), 0.5f);
  EXPECT_EQ(shown(), "50");
  EXPECT_FALSE(ring->isComplete);
}

TEST_F(ProgressRingTest, TheLinearRingCountsItsPhysicsSteps) {
  ring->isLerp = false;
  ring->durationInSeconds = 2;
  show();
  run(1);
  // Frames of 1/64 s and physics steps of 0.02 s do not line up, so one step more or less may have
  // run. With a duration of 2 s a step fills 0.01, hence the tolerance of 0.011.
  EXPECT_NEAR(fill(), 0.5f, 0.011f) << "a step of 0.02 s either way";
  EXPECT_NEAR(ring->elapsedTime, 1, 0.021f);
  run(1.1f);
  EXPECT_EQ(fill(), 1);
  EXPECT_EQ(shown(), "100");
}

TEST_F(ProgressRingTest, AFullRingIsCompleteOnceAndStaysFullUntilShownAgain) {
  for (bool eased : {true, false}) {
    // The log is emptied for each way of filling, so the count below belongs to this round alone.
    logs.clear();
    ring->isLerp = eased;
    ring->durationInSeconds = 0.5f;
    show();
    // Twice the duration, so that the frames after completion would show up a message logged
    // again.
    run(1);
    EXPECT_TRUE(ring->isComplete) << eased;
    EXPECT_EQ(fill(), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Loading Complete"), 1) << eased;
    show();
    EXPECT_FALSE(ring->isComplete);
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(ring->elapsedTime, 0);
  }
}

// With a duration of zero the share of time passed has no value to divide by, yet the ring must
// end full and complete. Three frames are enough for it.
TEST_F(ProgressRingTest, ARingWithoutADurationIsFullAtOnce) {
  ring->durationInSeconds = 0;
  show();
  run(0.05f);
  EXPECT_EQ(shown(), "100");
  EXPECT_TRUE(ring->isComplete);
}

// The same rounding as the menu's percentage: 0.125 is 12.5 and gives 12, while 0.375 is 37.5 and
// gives 38. A ring at 0.994 still reads 99, so 100 is not shown too early.
TEST(ProgressRingLabel, RoundsHalvesToTheEvenNeighbour) {
  const std::pair<float, int> cases[] = {{0, 0},       {0.005f, 0},  {0.125f, 12}, {0.375f, 38},
                                         {0.625f, 62}, {0.875f, 88}, {0.994f, 99}, {1, 100}};
  for (auto [fill, percent] : cases) EXPECT_EQ(roundedPercent(fill), percent) << fill;
}

}  // namespace
