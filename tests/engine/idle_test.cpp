/*
 * Checks how long the world says it can sleep before it needs another step. Each case sets up one
 * kind of waiting, lets the world settle and compares idleSeconds() with the real time left until
 * the earliest deadline: 0 means a frame is wanted now, infinity that no deadline is pending. The
 * later tests follow the value through a wake-up, a tap and the end of a sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/async.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/audio_clip.h"

namespace engine {
namespace {

constexpr float kFrame = 0.01f;

Routine waitFor(WaitSeconds wait) { co_await wait; }
Routine waitRealtime(WaitSecondsRealtime wait) { co_await wait; }
Routine waitFrames(int frames) { co_await WaitFrames{frames}; }
Routine waitUntilNever() {
  co_await WaitUntil{[] { return false; }};
}
Routine waitUntilNeverOnEvents() {
  // The second value marks the condition as one that only events can change; without it the
  // condition is polled and the world has to keep stepping.
  co_await WaitUntil{[] { return false; }, true};
}
Task delayed(World& world, int milliseconds) { co_await Delay{world, milliseconds}; }

// What the world waits for after it has settled: two frames, the first to start what was set up.
TEST(IdleTest, TheWorldSaysHowLongItCanSleep) {
  struct Case {
    const char* name;
    std::function<void(World&, Component&)> setUp;
    double expected;  // seconds of real time from the end of the settling frames
  };
  const std::vector<Case> cases = {
      {"nothing waits", [](World&, Component&) {}, INFINITY},
      {"a routine waits 2 s", [](World&, Component& c) { c.StartRoutine(waitFor({2})); }, 2 - 2 * kFrame},
      {"at half speed game time runs slower",
       [](World& w, Component& c) {
         // Two seconds of game time at half speed take 4 s of real time, and the two settling
         // frames use up 0.02 s of them.
         w.setTimeScale(0.5f);
         c.StartRoutine(waitFor({2}));
       },
       4 - 2 * kFrame},
      {"time stands still",
       [](World& w, Component& c) {
         w.setTimeScale(0);
         c.StartRoutine(waitFor({2}));
       },
       INFINITY},
      {"real time waits ignore the speed",
       [](World& w, Component& c) {
         w.setTimeScale(0);
         c.StartRoutine(waitRealtime({1}));
       },
       1 - 2 * kFrame},
      {"frames are wanted at once", [](World&, Component& c) { c.StartRoutine(waitFrames(100)); }, 0},
      {"a condition is checked every frame", [](World&, Component& c) { c.StartRoutine(waitUntilNever()); },
       0},
      {"a condition only events can change lets the world sleep",
       [](World&, Component& c) { c.StartRoutine(waitUntilNeverOnEvents()); }, INFINITY},
      {"a delayed call", [](World&, Component& c) { c.Invoke("later", 1.5f, [] {}); }, 1.5 - 2 * kFrame},
      {"a delayed destruction", [](World& w, Component& c) { w.Destroy(c.gameObject(), 0.7f); },
       0.7 - 2 * kFrame},
      {"an asynchronous wait", [](World& w, Component&) { delayed(w, 300); }, 0.3 - 2 * kFrame},
      {"a sound ends",
       [](World&, Component& c) {
         auto& source = c.gameObject().AddComponent<AudioSource>();
         source.clip = clipOf(1);
         source.Play();
       },
       1 - 2 * kFrame},
      {"a looping sound does not end",
       [](World&, Component& c) {
         auto& source = c.gameObject().AddComponent<AudioSource>();
         source.clip = clipOf(1);
         // A looping clip has no end to wake up for, so the 1 s of the case above must not appear
         // as a deadline.
         source.setLoop(true);
         source.Play();
       },
       INFINITY},
      {"the earliest of several",
       [](World&, Component& c) {
         c.StartRoutine(waitFor({3}));
         c.Invoke("soon", 0.5f, [] {});
       },
       0.5 - 2 * kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    auto& host = world.CreateObject("host").AddComponent<Component>();
    c.setUp(world, host);
    // Both frames count towards a wait that was started before them: 2 s leave 1.98 s here.
    world.step(kFrame);
    world.step(kFrame);
    // Infinity minus infinity is not a number, so an infinite answer is tested by its kind and not
    // by its distance.
    if (std::isinf(c.expected))
      EXPECT_TRUE(std::isinf(world.idleSeconds())) << world.idleSeconds();
    else
      EXPECT_NEAR(world.idleSeconds(), c.expected, 1e-4);
  }
}

Routine stepsEvery(float seconds, int* steps) {
  for (;;) {
    co_await WaitSeconds{seconds};
    ++*steps;
  }
}

// The frame after anything happened is wanted too, so that what answers it in Update sees it.
TEST(IdleTest, AFrameThatDidSomethingIsFollowedByAnother) {
  World world;
  auto& host = world.CreateObject("host").AddComponent<Component>();
  int steps = 0;
  host.StartRoutine(stepsEvery(0.5f, &steps));
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_GT(world.idleSeconds(), 0.4);

  // The clock goes from 0.02 s to 0.51 s, past the 0.5 s deadline, and the routine resumes once.
  world.step(0.49f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(world.idleSeconds(), 0);
  world.step(kFrame);
  // The next wait counts from the frame that resumed the routine: 0.51 + 0.5 - 0.52 = 0.49.
  // Counted from the missed deadline it would be 0.48.
  EXPECT_NEAR(world.idleSeconds(), 0.49, 1e-4);

  world.input().pointerDown({0, 0});
  // Input that is still queued asks for a frame, the frame that handles it asks for one more, and
  // only the quiet frame after that lets the world sleep.
  EXPECT_EQ(world.idleSeconds(), 0);
  world.step(kFrame);
  EXPECT_EQ(world.idleSeconds(), 0);
  world.step(kFrame);
  EXPECT_GT(world.idleSeconds(), 0);
}

// A condition that waits for events is still asked whenever the world steps: after a tap, and when a sound
// that ends wakes it.
TEST(IdleTest, AConditionThatWaitsForEventsIsAskedWhenTheWorldWakes) {
  World world;
  auto& host = world.CreateObject("host").AddComponent<Component>();
  auto& source = host.gameObject().AddComponent<AudioSource>();
  source.clip = clipOf(0.5f);
  source.Play();
  bool done = false;
  // The lambda object is gone after this statement while the coroutine lives on. What it needs is
  // therefore passed as parameters, which are kept in the coroutine's frame, and not captured.
  host.StartRoutine([](AudioSource& s, bool& d) -> Routine {
    co_await WaitUntil{[&s] { return !s.isPlaying(); }, true};
    d = true;
  }(source, done));
  world.step(kFrame);
  world.step(kFrame);
  double sleep = world.idleSeconds();
  EXPECT_NEAR(sleep, 0.5 - 2 * kFrame, 1e-4);
  // Sleeping 0.48 s and one frame more brings the clock to 0.51 s, past the end of the 0.5 s clip;
  // the same step must also ask the condition.
  world.step(static_cast<float>(sleep) + kFrame);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
