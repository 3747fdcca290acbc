/*
 * Checks when postponed work runs: calls queued on a component by name, and coroutines that wait
 * out a delay. The tests queue work, step the world frame by frame and compare the log, which
 * take() empties as it reads. A queued call follows game time and is dropped with its component. A
 * coroutine follows real time, goes on after its owner is destroyed and has to look at a Ref to
 * find that out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <coroutine>
#include <functional>

#include "engine/async.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/stepped_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DelayedCallTest : public SteppedWorld {
 protected:
  GameObject& object = world.CreateObject("board");
  Component& board = object.AddComponent<Component>();
};

TEST_F(DelayedCallTest, ACallRunsOnceAfterItsGameTime) {
  board.Invoke("StartNewRound", 0.05f, [&] { log.add("round"); });
  EXPECT_TRUE(board.IsInvoking("StartNewRound"));
  // Four frames of 0.01 s reach 0.04 s, short of the 0.05 s asked for; the fifth makes the call
  // due.
  steps(4);
  EXPECT_THAT(log.take(), IsEmpty());
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("round"));
  EXPECT_FALSE(board.IsInvoking("StartNewRound"));
  steps(10);
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(DelayedCallTest, CallsDueInOneFrameRunInTheOrderOfTheirTimes) {
  board.Invoke("late", 0.03f, [&] { log.add("late"); });
  board.Invoke("early", 0.01f, [&] { log.add("early"); });
  board.Invoke("middle", 0.02f, [&] { log.add("middle"); });
  // One long frame makes all three due together, so the order can come only from their times, not
  // from the order of the Invoke calls.
  world.step(0.05f);
  EXPECT_THAT(log.take(), ElementsAre("early", "middle", "late"));
}

TEST_F(DelayedCallTest, CancelByNameDropsOnlyThatName) {
  board.Invoke("a", 0.01f, [&] { log.add("a"); });
  board.Invoke("b", 0.01f, [&] { log.add("b"); });
  board.CancelInvoke("a");
  EXPECT_FALSE(board.IsInvoking("a"));
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("b"));
}

TEST_F(DelayedCallTest, ACallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
  board.Invoke("first", 0.01f, [&] {
    log.add("first");
    board.CancelInvoke("second");
  });
  board.Invoke("second", 0.02f, [&] { log.add("second"); });
  world.step(0.05f);
  EXPECT_THAT(log.take(), ElementsAre("first"));
}

TEST_F(DelayedCallTest, ACallMadeByACallRunsInALaterFrame) {
  board.Invoke("again", 0.01f, [&] {
    log.add("first");
    // The name is queued again, without delay, while its own call is running. It must wait for the
    // next frame, or a call that requeues itself could keep a frame from ending.
    board.Invoke("again", 0, [&] { log.add("second"); });
  });
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("first"));
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("second"));
}

TEST_F(DelayedCallTest, ACallIsDroppedWhenItsComponentOrObjectIsDestroyed) {
  struct Case {
    const char* name;
    std::function<void(World&, GameObject&, Component&)> destroy;
  };
  const std::vector<Case> cases = {
      {"component", [](World& w, GameObject&, Component& c) { w.Destroy(c); }},
      {"object", [](World& w, GameObject& o, Component&) { w.Destroy(o); }},
      {"parent", [](World& w, GameObject& o, Component&) { w.Destroy(*o.parent()); }},
  };
  // The destruction happens in an Update of the frame in which the call is due.
  struct Destroyer : Component {
    std::function<void()> action;
    void Update() override {
      // The exchange empties the member before the action runs, so the action runs in one Update
      // only.
      if (action) std::exchange(action, nullptr)();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    CallLog calls;
    GameObject& o = w.CreateObject("panel").AddChild("owner");
    auto& owner = o.AddComponent<Component>();
    auto& destroyer = w.CreateObject("destroyer").AddComponent<Destroyer>();
    // The step below reaches 0.01 s; the action is set after it, so the second step, at 0.02 s,
    // holds both the destruction and the due time.
    owner.Invoke("call", 0.02f, [&] { calls.add("ran"); });
    w.step(0.01f);
    destroyer.action = [&] { c.destroy(w, o, owner); };
    for (int i = 0; i < 5; ++i) w.step(0.01f);
    EXPECT_THAT(calls.take(), IsEmpty());
  }
}

TEST_F(DelayedCallTest, ACallStillRunsWhileItsObjectIsInactive) {
  board.Invoke("later", 0.01f, [&] { log.add("ran"); });
  object.SetActive(false);
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("ran"));
}

// An asynchronous routine that outlives its component must notice that it is gone.
Task speakLater(World& world, Ref<Component> owner, CallLog* log, int milliseconds) {
  // The Ref is a by-value parameter and so lives in the coroutine's own frame, where it can still
  // be read after the wait.
  co_await Delay{world, milliseconds};
  log->add(owner ? "owner alive" : "owner gone");
}

TEST_F(DelayedCallTest, AnAsynchronousRoutineContinuesAfterItsRealTime) {
  world.setTimeScale(0);
  speakLater(world, &board, &log, 500);
  // With game time stopped, 49 frames give 490 ms of real time and the fiftieth completes the 500.
  steps(49);
  EXPECT_THAT(log.take(), IsEmpty());
  steps(1);
  EXPECT_THAT(log.take(), ElementsAre("owner alive"));
}

TEST_F(DelayedCallTest, AnAsynchronousRoutineSeesThatItsComponentWasDestroyed) {
  speakLater(world, &board, &log, 100);
  steps(2);
  world.Destroy(object);
  steps(20);
  EXPECT_THAT(log.take(), ElementsAre("owner gone"));
}

TEST_F(DelayedCallTest, AnAsynchronousRoutineStillWaitingWhenTheWorldEndsIsFreed) {
  auto other = std::make_unique<World>();
  // Had the end of the world resumed the routine, the null owner would have logged "owner gone".
  speakLater(*other, nullptr, &log, 1000);
  other->step(0.01f);
  other.reset();
  EXPECT_THAT(log.take(), IsEmpty());
}

// A step routine waits with its own waits; the asynchronous delay is not for it, because the world would
// resume it behind its owner's back.
template <class H>
concept DelayAccepts = requires(Delay d, H h) {
  d.await_suspend(h);
};
static_assert(DelayAccepts<std::coroutine_handle<Task::promise_type>>);
static_assert(!DelayAccepts<Routine::Handle>);

}  // namespace
}  // namespace engine
