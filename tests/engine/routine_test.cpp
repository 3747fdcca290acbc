/*
 * Checks when coroutine routines on components start, resume, stop and release each other. Small
 * routines write lines to a CallLog or set a flag; the tests start them on a component, step the
 * world by hand and compare the exact order of lines. StartRoutine runs a routine at once up to
 * its first wait, so its first lines appear before any step. Later steps resume it between Update
 * and LateUpdate, or after LateUpdate for an end-of-frame wait. Since take() empties the log, an
 * expectation covers only what was written since the previous take().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/stepped_world.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The wait is taken by value, so it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle once the routine is suspended. `done` is only pointed to and
// must outlive the routine.
template <class W>
Routine waitOnce(W wait, bool* done) {
  co_await std::move(wait);
  *done = true;
}

// Writes "<label> <k>" at every step k, waiting one frame between steps.
Routine ticker(CallLog* log, std::string label, int steps) {
  for (int k = 1; k <= steps; ++k) {
    log->add(label + " " + std::to_string(k));
    co_await WaitFrames{1};
  }
  log->add(label + " done");
}

Routine nestedTicker(CallLog* log) {
  log->add("outer begins");
  // Awaiting the Routine itself, without StartRoutine, makes it part of this one: it has no name
  // or handle of its own. Ten steps keep it busy for longer than the test runs.
  co_await ticker(log, "inner", 10);
  log->add("outer after inner");
}

// Starts a ticker of its own and waits until it has ended.
Routine waitsForStarted(Component* owner, CallLog* log) {
  // Here the child is started as a routine in its own right, and the parent only waits on its
  // handle. Stopping the parent therefore leaves the child running, unlike in nestedTicker.
  RoutineHandle child = owner->StartRoutine(ticker(log, "child", 3), "child");
  co_await child;
  log->add("parent resumed");
}

Routine stopsEverythingMidStep(Component* owner, CallLog* log) {
  log->add("before stop");
  // This includes the routine that makes the call. It is not cut off here: it runs on to its next
  // co_await and does not come back from there.
  owner->StopAllRoutines();
  log->add("rest of the step");
  co_await WaitFrames{1};
  log->add("after the wait");
}

// Writes a line for each phase of the frame, so that the log shows where routines run relative to
// Update and LateUpdate.
class Host : public Component {
 public:
  explicit Host(CallLog& log) : log_(log) {}
  void Update() override { log_.add("Update"); }
  void LateUpdate() override { log_.add("LateUpdate"); }

 private:
  // Held by reference, so the log has to outlive the component.
  CallLog& log_;
};

class RoutineTest : public SteppedWorld {
 protected:
  // Initialised from the base class's world, which is built first; `host` must stay below
  // `object`, because it is added to it.
  GameObject& object = world.CreateObject("host");
  Host& host = object.AddComponent<Host>(log);
  bool flag = false;
};

TEST(RoutineWaitTest, EachWaitEndsInTheExpectedFrame) {
  struct Case {
    const char* name;
    float dt;
    float timeScale;
    // A factory and not a finished Routine, so that the coroutine is created only when its case
    // starts it and can be given that case's own flag.
    std::function<Routine(bool*)> routine;
    int frames;
  };
  // A wait ends in the first frame that reaches its time. At 1/60 s, four frames make 0.067 s and
  // five make 0.083 s, so 0.07 s takes 5. At half speed a 0.01 s frame adds 0.005 s of game time,
  // so 0.07 s takes 14 frames, while the realtime wait still takes 7.
  const std::vector<Case> cases = {
      {"0.07 s at 0.01", 0.01f, 1, [](bool* d) { return waitOnce(WaitSeconds{0.07f}, d); }, 7},
      {"0.07 s at 1/60", 1.0f / 60, 1, [](bool* d) { return waitOnce(WaitSeconds{0.07f}, d); }, 5},
      {"1 s at 1/60", 1.0f / 60, 1, [](bool* d) { return waitOnce(WaitSeconds{1}, d); }, 60},
      {"game time at half speed", 0.01f, 0.5f, [](bool* d) { return waitOnce(WaitSeconds{0.07f}, d); }, 14},
      {"real time at half speed", 0.01f, 0.5f,
       [](bool* d) { return waitOnce(WaitSecondsRealtime{0.07f}, d); }, 7},
      {"three frames", 0.01f, 1, [](bool* d) { return waitOnce(WaitFrames{3}, d); }, 3},
      {"end of frame", 0.01f, 1, [](bool* d) { return waitOnce(WaitEndOfFrame{}, d); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.setTimeScale(c.timeScale);
    auto& host = world.CreateObject("host").AddComponent<Component>();
    // A long run first, so that the clock is far from zero.
    for (int i = 0; i < 1000; ++i) world.step(c.dt);
    bool done = false;
    host.StartRoutine(c.routine(&done));
    int frames = 0;
    // The limit turns a wait that never ends into a failed expectation instead of a hanging test.
    while (!done && frames < 1000) {
      world.step(c.dt);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrameAndGoesOnInTheFrameItHolds) {
  bool open = false;
  int checks = 0;
  bool done = false;
  auto isOpen = [&] {
    ++checks;
    return open;
  };
  host.StartRoutine(waitOnce(WaitUntil{isOpen}, &done));
  steps(3);
  EXPECT_FALSE(done);
  // Three checks for three frames: starting the routine does not call the condition, which is
  // first asked in the next frame.
  EXPECT_EQ(checks, 3);
  open = true;
  steps(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(checks, 4);
}

Routine logAtFrameEnd(CallLog* log) {
  co_await WaitEndOfFrame{};
  log->add("frame end");
}

TEST_F(RoutineTest, RoutinesRunAfterUpdateAndEndOfFrameWaitsAfterLateUpdate) {
  // Started first but expected last, which shows that the end-of-frame wait and not the starting
  // order puts it after LateUpdate.
  host.StartRoutine(logAtFrameEnd(&log));
  host.StartRoutine(ticker(&log, "frames", 1));
  EXPECT_THAT(log.take(), ElementsAre("frames 1"));
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("Update", "frames done", "LateUpdate", "frame end"));
}

TEST_F(RoutineTest, StopByNameEndsEveryRoutineOfThatNameAndOnlyThose) {
  host.StartRoutine(ticker(&log, "a", 5), "blink");
  host.StartRoutine(ticker(&log, "b", 5), "blink");
  host.StartRoutine(ticker(&log, "c", 5), "other");
  host.StopRoutine("blink");
  EXPECT_FALSE(host.IsRoutineRunning("blink"));
  EXPECT_TRUE(host.IsRoutineRunning("other"));
  // Drops the "1" lines that the three tickers wrote while being started.
  log.take();
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("Update", "c 2", "LateUpdate"));

  host.StopAllRoutines();
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("Update", "LateUpdate"));
}

TEST_F(RoutineTest, ANestedRoutineIsPartOfItsParentAndStopsWithIt) {
  host.StartRoutine(nestedTicker(&log), "outer");
  steps(2);
  // "inner 1" comes before the first Update because starting the outer routine also runs the
  // nested one up to its first wait.
  EXPECT_THAT(log.take(), ElementsAre("outer begins", "inner 1", "Update", "inner 2", "LateUpdate", "Update",
                                      "inner 3", "LateUpdate"));
  host.StopRoutine("outer");
  steps(2);
  EXPECT_THAT(log.take(), ElementsAre("Update", "LateUpdate", "Update", "LateUpdate"));
}

TEST_F(RoutineTest, ANestedRoutineHandsBackToItsParentWhenItEnds) {
  // A local struct, since C++ allows no function definition inside another; the static members
  // take the log as a parameter and capture nothing.
  struct Short {
    static Routine inner(CallLog* log) {
      co_await WaitFrames{2};
      log->add("inner done");
    }
    static Routine outer(CallLog* log) {
      co_await inner(log);
      log->add("outer done");
    }
  };
  host.StartRoutine(Short::outer(&log), "outer");
  steps(2);
  // The parent goes on in the same frame in which the inner routine ends, with no extra frame
  // between them.
  EXPECT_THAT(log.take(),
              ElementsAre("Update", "LateUpdate", "Update", "inner done", "outer done", "LateUpdate"));
  EXPECT_FALSE(host.IsRoutineRunning("outer"));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineResumesWhenItEnds) {
  host.StartRoutine(waitsForStarted(&host, &log), "parent");
  steps(3);
  EXPECT_THAT(log.take(), ElementsAre("child 1", "Update", "child 2", "LateUpdate", "Update", "child 3",
                                      "LateUpdate", "Update", "child done", "parent resumed", "LateUpdate"));
}

TEST_F(RoutineTest, StoppingTheWaiterLeavesTheRoutineItStartedRunning) {
  host.StartRoutine(waitsForStarted(&host, &log), "parent");
  // The child has already begun by now, because the parent started it during its own first step.
  host.StopRoutine("parent");
  EXPECT_TRUE(host.IsRoutineRunning("child"));
  steps(3);
  EXPECT_THAT(log.take(), ElementsAre("child 1", "Update", "child 2", "LateUpdate", "Update", "child 3",
                                      "LateUpdate", "Update", "child done", "LateUpdate"));
}

TEST_F(RoutineTest, StoppingTheAwaitedRoutineLetsTheWaiterGoOn) {
  host.StartRoutine(waitsForStarted(&host, &log), "parent");
  host.StopRoutine("child");
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("child 1", "Update", "parent resumed", "LateUpdate"));
}

TEST_F(RoutineTest, ARoutineThatStopsAllRoutinesFinishesItsStepAndEnds) {
  host.StartRoutine(ticker(&log, "other", 5), "other");
  steps(1);
  log.take();
  host.StartRoutine(stopsEverythingMidStep(&host, &log), "stopper");
  // The stop happened inside StartRoutine, in the routine's first step, so it already counts as
  // ended although it went on to write "rest of the step".
  EXPECT_FALSE(host.IsRoutineRunning("stopper"));
  EXPECT_FALSE(host.IsRoutineRunning("other"));
  steps(2);
  EXPECT_THAT(log.take(),
              ElementsAre("before stop", "rest of the step", "Update", "LateUpdate", "Update", "LateUpdate"));
}

TEST_F(RoutineTest, ARoutineThatStopsAllFromAWaitedStepAlsoEnds) {
  struct Later {
    static Routine stopAfterAFrame(Component* owner, CallLog* log) {
      co_await WaitFrames{1};
      // The stop is called from a nested routine, in a step resumed by the frame and not by
      // StartRoutine. It must end the whole chain, so neither "after the wait" nor "never" may
      // appear.
      co_await stopsEverythingMidStep(owner, log);
      log->add("never");
    }
  };
  host.StartRoutine(Later::stopAfterAFrame(&host, &log), "stopper");
  steps(3);
  EXPECT_THAT(log.take(), ElementsAre("Update", "before stop", "rest of the step", "LateUpdate", "Update",
                                      "LateUpdate", "Update", "LateUpdate"));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
  struct Case {
    const char* name;
    std::function<void(World&, GameObject&)> end;
  };
  const std::vector<Case> cases = {
      {"deactivated", [](World&, GameObject& o) { o.SetActive(false); }},
      {"destroyed", [](World& w, GameObject& o) { w.Destroy(o); }},
      {"component destroyed", [](World& w, GameObject& o) { w.Destroy(*o.components().front()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    CallLog ticks;
    GameObject& o = w.CreateObject("owner");
    auto& owner = o.AddComponent<Component>();
    RoutineHandle handle = owner.StartRoutine(ticker(&ticks, "tick", 10));
    w.step(0.01f);
    c.end(w, o);
    // Checked before the next step: the routine counts as ended at once, not only when the frame
    // runs.
    EXPECT_FALSE(handle.running());
    // The object may be gone after the next step, so it is reached through a Ref that can be
    // tested. Where it still exists, activating it must not bring the routine back: the log stays
    // at "tick 2".
    Ref<GameObject> kept = &o;
    w.step(0.01f);
    if (kept) kept->SetActive(true);
    w.step(0.01f);
    EXPECT_THAT(ticks.take(), ElementsAre("tick 1", "tick 2"));
  }
}

TEST(RoutineOwnerTest, SwitchingOffOnlyTheComponentLeavesItsRoutinesRunning) {
  World w;
  CallLog ticks;
  auto& owner = w.CreateObject("owner").AddComponent<Component>();
  RoutineHandle handle = owner.StartRoutine(ticker(&ticks, "tick", 3));
  // Disabling the component differs from deactivating its object, which ends the routines: here
  // the ticker runs through to "done".
  owner.setEnabled(false);
  for (int i = 0; i < 3; ++i) w.step(0.01f);
  EXPECT_FALSE(handle.running());
  EXPECT_THAT(ticks.take(), ElementsAre("tick 1", "tick 2", "tick 3", "tick done"));
}

Routine endsItsOwnObject(GameObject* object, bool destroy, CallLog* log) {
  co_await WaitFrames{1};
  if (destroy)
    object->world().Destroy(*object);
  else
    object->SetActive(false);
  // Still written, since the step in progress is finished; the wait after it is where the routine
  // ends. From here on only the log is used, not the object.
  log->add("rest of the step");
  co_await WaitFrames{1};
  log->add("never");
}

TEST_F(RoutineTest, ARoutineThatDestroysOrHidesItsOwnObjectFinishesItsStep) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    World w;
    // Hides the fixture's steps() inside the loop, which is why the world is stepped by hand
    // below.
    CallLog steps;
    GameObject& o = w.CreateObject("bubble");
    RoutineHandle handle = o.AddComponent<Component>().StartRoutine(endsItsOwnObject(&o, destroy, &steps));
    for (int i = 0; i < 3; ++i) w.step(0.01f);
    EXPECT_FALSE(handle.running());
    EXPECT_THAT(steps.take(), ElementsAre("rest of the step"));
  }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  object.SetActive(false);
  RoutineHandle handle = host.StartRoutine(ticker(&log, "tick", 3), "tick");
  EXPECT_FALSE(handle.running());
  EXPECT_FALSE(host.IsRoutineRunning("tick"));
  object.SetActive(true);
  steps(2);
  // The log was not emptied before, so the absence of "tick 1" shows that not even the first step
  // ran, neither at the start nor after the object became active again.
  EXPECT_THAT(log.take(), ElementsAre("Update", "LateUpdate", "Update", "LateUpdate"));
}

Routine logAfter(CallLog* log, std::string label, float seconds) {
  co_await WaitSeconds{seconds};
  log->add(label);
}

Routine logAfterFrames(CallLog* log, std::string label, int frames) {
  co_await WaitFrames{frames};
  log->add(label);
}

TEST_F(RoutineTest, RoutinesDueInOneFrameGoOnInTheOrderTheyStartedWhateverTheyWaitedFor) {
  host.StartRoutine(logAfter(&log, "first, 0.3 s", 0.3f));
  host.StartRoutine(logAfterFrames(&log, "second, 1 frame", 1));
  host.StartRoutine(logAfter(&log, "third, 0.1 s", 0.1f));
  // Writes no line, so its place in the order is not checked, only that it went on in this frame.
  host.StartRoutine(waitOnce(WaitUntil{[] { return true; }}, &flag));
  host.StartRoutine(logAfter(&log, "fifth, 0.2 s", 0.2f));
  log.take();
  // One frame of 0.5 s makes all the waits due together. Sorted by due time, the 0.1 s wait would
  // come before the 0.3 s one; the expected order is that of starting.
  world.step(0.5f);
  EXPECT_THAT(log.take(), ElementsAre("Update", "first, 0.3 s", "second, 1 frame", "third, 0.1 s",
                                      "fifth, 0.2 s", "LateUpdate"));
  EXPECT_TRUE(flag);
}

// The handle is copied into the coroutine, and the wait on it ends whether the awaited routine
// finishes, is stopped or loses its object.
Routine logWhenEnded(CallLog* log, std::string label, RoutineHandle awaited) {
  co_await awaited;
  log->add(label);
}

Routine stopsAfterAFrame(Component* owner, CallLog* log, std::string name) {
  co_await WaitFrames{1};
  log->add("stop " + name);
  owner->StopRoutine(name);
}

// A routine stopped in a pass releases those that wait for it: the ones the pass has not yet reached go on
// in it, the ones before wait for the next frame.
TEST_F(RoutineTest, ARoutineReleasedByAStopInAPassGoesOnInItOnlyWhenThePassHasNotPassedIt) {
  // Waits 100 s, far beyond the two frames stepped here, so only the stop can end it. The starting
  // order matters: the stopper stands between the two waiters, so the pass has gone by the first
  // and not yet reached the second.
  RoutineHandle x = host.StartRoutine(logAfter(&log, "never", 100), "x");
  host.StartRoutine(logWhenEnded(&log, "earlier waiter", x));
  host.StartRoutine(stopsAfterAFrame(&host, &log, "x"));
  host.StartRoutine(logWhenEnded(&log, "later waiter", x));
  log.take();
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("Update", "stop x", "later waiter", "LateUpdate"));
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("Update", "earlier waiter", "LateUpdate"));
}

// Waiting for a routine of another component, which goes when its object does.
TEST_F(RoutineTest, AWaiterGoesOnWhenTheObjectOfTheRoutineItWaitsForIsDestroyed) {
  auto& other = world.CreateObject("other").AddComponent<Component>();
  RoutineHandle x = other.StartRoutine(logAfter(&log, "never", 100));
  host.StartRoutine(logWhenEnded(&log, "waiter", x));
  steps(1);
  // Destroyed between two steps, so the waiter goes on in the very next frame; the second frame
  // shows that it does so only once.
  world.Destroy(other.gameObject());
  log.take();
  steps(2);
  EXPECT_THAT(log.take(), ElementsAre("Update", "waiter", "LateUpdate", "Update", "LateUpdate"));
}

}  // namespace
}  // namespace engine
