#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace sdl {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A renderer's present: how long it takes, and whether it waits for the screen's next refresh
// (every `refresh`, from time zero).
struct Screen {
  bool waits = false;
  Clock::duration refresh = microseconds(16667);
  Clock::duration copy = microseconds(500);
  Clock::duration jitter{};  // the copy takes up to this much longer, at random
  mutable std::mt19937 random{5};
  Clock::time_point presentEnds(Clock::time_point began) const {
    auto extra = jitter.count() > 0 ? std::uniform_int_distribution<Clock::rep>(0, jitter.count())(random) : 0;
    Clock::time_point copied = began + copy + Clock::duration(extra);
    if (!waits) return copied;
    auto n = (copied.time_since_epoch() + refresh - Clock::duration(1)) / refresh;
    return Clock::time_point(n * refresh);
  }
};

// Runs an animation for `seconds` the way the window's loop does: wake at the allowed start (a timer that
// wakes up to a millisecond late, rounded to milliseconds), draw for `work`, wait for the present's turn,
// present. The moments presents began.
std::vector<Clock::time_point> animate(FramePacer& pacer, const Screen& screen, double seconds,
                                       Clock::duration work = milliseconds(5)) {
  std::vector<Clock::time_point> began;
  Clock::time_point now{milliseconds(1000)}, end = now + std::chrono::duration_cast<Clock::duration>(
                                                             std::chrono::duration<double>(seconds));
  while (now < end) {
    Clock::time_point start = now;
    Clock::time_point present = std::max(start + work, pacer.presentNotBefore());
    Clock::time_point ended = screen.presentEnds(present);
    pacer.presented(present, ended);
    began.push_back(present);
    Clock::time_point next = pacer.nextStart(start, true);
    now = std::max(ended, Clock::time_point(std::chrono::ceil<milliseconds>(next.time_since_epoch())));
  }
  return began;
}

Clock::duration shortestGap(const std::vector<Clock::time_point>& at) {
  Clock::duration shortest = Clock::duration::max();
  for (size_t i = 1; i < at.size(); ++i) shortest = std::min(shortest, at[i] - at[i - 1]);
  return shortest;
}

TEST(FramePacer, APresentThatSaysItWaitsAndDoesNotIsPacedByTheLoop) {
  for (bool claims : {true, false}) {
    SCOPED_TRACE(claims ? "claims vsync" : "no vsync");
    FramePacer pacer(claims, 60);
    auto presents = animate(pacer, Screen{.waits = false}, 1.0);
    EXPECT_FALSE(pacer.presentWaits());
    EXPECT_GE(presents.size(), 57u);
    EXPECT_LE(presents.size(), 61u);
    EXPECT_GE(shortestGap(presents), pacer.period());
  }
}

// An OpenGL drawn in software: the present does the drawing, and takes most of a period.
TEST(FramePacer, APresentThatTakesLongWithoutWaitingIsPacedByTheLoop) {
  FramePacer pacer(true, 60);
  auto presents = animate(pacer, Screen{.waits = false, .copy = milliseconds(9), .jitter = milliseconds(3)}, 1.0,
                          milliseconds(2));
  EXPECT_FALSE(pacer.presentWaits());
  EXPECT_GE(shortestGap(presents), pacer.period());
}

TEST(FramePacer, APresentThatWaitsSetsTheBeat) {
  FramePacer pacer(true, 60);
  Screen screen{.waits = true};
  auto presents = animate(pacer, screen, 1.0);
  EXPECT_TRUE(pacer.presentWaits());
  EXPECT_GE(presents.size(), 58u);
  EXPECT_LE(presents.size(), 61u);
  // Once trusted, the present's own wait keeps the frames one refresh apart, however the work varies.
  auto later = animate(pacer, screen, 1.0, milliseconds(12));
  EXPECT_GE(later.size(), 58u);
  EXPECT_LE(later.size(), 61u);
}

TEST(FramePacer, APresentThatStopsWaitingIsNoLongerTrusted) {
  FramePacer pacer(true, 60);
  animate(pacer, Screen{.waits = true}, 0.5);
  ASSERT_TRUE(pacer.presentWaits());
  auto presents = animate(pacer, Screen{.waits = false}, 1.0);
  EXPECT_FALSE(pacer.presentWaits());
  // One present may come early before the change is seen; none after it.
  presents.erase(presents.begin(), presents.begin() + 2);
  EXPECT_GE(shortestGap(presents), pacer.period());
}

TEST(FramePacer, TheBeatIsTheDisplayPeriodButNeverFasterThanSixtyASecond) {
  struct Case {
    int hz;
    Clock::duration period;
  };
  for (Case c : {Case{0, microseconds(16667)}, Case{60, microseconds(16667)}, Case{144, microseconds(16667)},
                 Case{50, microseconds(20000)}, Case{30, microseconds(33333)}}) {
    SCOPED_TRACE(c.hz);
    FramePacer pacer(false, c.hz);
    EXPECT_EQ(pacer.period(), c.period);
    auto presents = animate(pacer, Screen{.waits = false, .refresh = c.period}, 1.0);
    EXPECT_GE(shortestGap(presents), c.period);
  }
}

}  // namespace
}  // namespace sdl
