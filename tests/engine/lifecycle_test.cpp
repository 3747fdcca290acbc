/*
 * Pins down which lifecycle hooks a component hears, in which order and in which frame. Probes
 * write each hook to a log, and the tests build small trees, activate, hide or destroy parts of
 * them, step the world and compare the lines. Waking and disabling happen inside the call that
 * causes them, Start waits for the next step, and destruction is carried out at the end of a
 * frame. Many tests step once and throw the log away first, so that the start-up lines don't mix
 * with those under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/call_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrameAt60 = 1.0f / 60;

// Writes every lifecycle call it gets as "<label>.<hook>".
class Probe : public Component {
 public:
  Probe(CallLog& log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { hook("Awake"); }
  void OnEnable() override { hook("OnEnable"); }
  void Start() override { hook("Start"); }
  void Update() override { hook("Update"); }
  void LateUpdate() override { hook("LateUpdate"); }
  void OnDisable() override { hook("OnDisable"); }
  void OnDestroy() override { hook("OnDestroy"); }

 protected:
  // Gives lines such as "P.OnEnable". Derived probes that override a hook call this themselves to
  // keep their line in the log.
  void hook(const char* name) { log_.add(label_ + "." + name); }
  // Held by reference and written to as late as OnDestroy, so the log has to be declared before
  // the world that owns the probe.
  CallLog& log_;
  std::string label_;
};

class LifecycleTest : public testing::Test {
 protected:
  CallLog log;  // outlives the world, whose end still calls OnDestroy
  World world;
};

TEST_F(LifecycleTest, BuildScopeHoldsAwakeAndEnableUntilEveryReferenceIsSet) {
  // Awake reports whether the builder had already set the reference it reads.
  struct Reader : Probe {
    using Probe::Probe;
    Ref<GameObject> target;
    void Awake() override { log_.add(label_ + (target ? ".Awake with target" : ".Awake without target")); }
  };
  {
    World::BuildScope scope(world);
    GameObject& panel = world.CreateObject("panel");
    auto& reader = panel.AddComponent<Reader>(log, "R");
    // The reference is set after AddComponent has returned. Without the scope Awake would already
    // have run and read null, as the last part of this test shows.
    reader.target = &world.CreateObject("target");
    EXPECT_THAT(log.take(), IsEmpty());
  }
  EXPECT_THAT(log.take(), ElementsAre("R.Awake with target", "R.OnEnable"));

  // Closing the scope wakes and enables but does not start: Start comes with the first step,
  // before Update, and is not repeated in the second.
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), ElementsAre("R.Start", "R.Update", "R.LateUpdate"));
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), ElementsAre("R.Update", "R.LateUpdate"));

  // Outside a build, a new component wakes at once.
  world.CreateObject("later").AddComponent<Reader>(log, "L");
  EXPECT_THAT(log.take(), ElementsAre("L.Awake without target", "L.OnEnable"));
}

TEST_F(LifecycleTest, ParentActivationDisablesChildrenFirstAndEnablesParentsFirst) {
  GameObject& parent = world.CreateObject("parent");
  parent.AddComponent<Probe>(log, "P");
  parent.AddChild("child").AddComponent<Probe>(log, "C");
  world.step(kFrameAt60);
  log.take();

  // Hiding the parent reaches the child too, deepest first, so a child can still rely on an
  // enabled parent in its OnDisable. Showing runs the other way round.
  parent.SetActive(false);
  EXPECT_THAT(log.take(), ElementsAre("C.OnDisable", "P.OnDisable"));
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), IsEmpty());

  parent.SetActive(true);
  EXPECT_THAT(log.take(), ElementsAre("P.OnEnable", "C.OnEnable"));
}

TEST_F(LifecycleTest, AnObjectActivatedInactiveFirstWakesWhenItIsShown) {
  GameObject& panel = world.CreateObject("panel");
  // The object is hidden before it gets its component, so adding the component wakes nothing, and
  // neither does a frame.
  panel.SetActive(false);
  panel.AddComponent<Probe>(log, "P");
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), IsEmpty());

  panel.SetActive(true);
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), ElementsAre("P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"));
}

TEST_F(LifecycleTest, AComponentThatHidesItsObjectWhenEnabledKeepsTheChildrenHidden) {
  struct HidesOnEnable : Probe {
    using Probe::Probe;
    void OnEnable() override {
      hook("OnEnable");
      // This runs inside the activation of the same object, so OnDisable follows at once, before
      // the activation would reach the child.
      gameObject().SetActive(false);
    }
  };
  GameObject& panel = world.CreateObject("panel");
  panel.SetActive(false);
  panel.AddComponent<HidesOnEnable>(log, "P");
  GameObject& child = panel.AddChild("child");
  child.AddComponent<Probe>(log, "C");

  panel.SetActive(true);
  EXPECT_FALSE(panel.activeInHierarchy());
  EXPECT_FALSE(child.activeInHierarchy());
  // The child has no line at all, not even Awake: the activation must look at the parent's state
  // again after its hooks instead of walking on.
  EXPECT_THAT(log.take(), ElementsAre("P.Awake", "P.OnEnable", "P.OnDisable"));
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameUpdateFromTheNextOne) {
  struct Spawner : Probe {
    using Probe::Probe;
    void Update() override {
      hook("Update");
      // The count is 2 in the second step, the first one whose lines are checked.
      if (time().frameCount == 2) world().CreateObject("spawned").AddComponent<Probe>(log_, "S");
    }
  };
  world.CreateObject("spawner").AddComponent<Spawner>(log, "A");
  world.step(kFrameAt60);
  log.take();

  world.step(kFrameAt60);
  // The new probe wakes in the middle of A's Update but gets neither Update nor LateUpdate in this
  // frame.
  EXPECT_THAT(log.take(), ElementsAre("A.Update", "S.Awake", "S.OnEnable", "A.LateUpdate"));
  world.step(kFrameAt60);
  // Its Start comes before every Update of the frame, even that of the older A; after that the
  // order is that of creation.
  EXPECT_THAT(log.take(), ElementsAre("S.Start", "A.Update", "S.Update", "A.LateUpdate", "S.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDisablesAtOnceAndDestroysAtTheEndOfTheFrame) {
  // A destroys B in its Update, before B's turn: B gets no Update in that frame.
  struct Killer : Probe {
    using Probe::Probe;
    Ref<GameObject> victim;
    void Update() override {
      hook("Update");
      // The Ref is still null in the first step, so the killer strikes only once the test has set
      // it.
      if (victim) world().Destroy(*victim);
    }
  };
  // The killer is created first so that its Update comes before the victim's; otherwise B would
  // already have had its turn.
  auto& killer = world.CreateObject("killer").AddComponent<Killer>(log, "A");
  GameObject& victim = world.CreateObject("victim");
  victim.AddComponent<Probe>(log, "B");
  victim.AddChild("part").AddComponent<Probe>(log, "C");
  world.step(kFrameAt60);
  log.take();

  Ref<GameObject> ref = &victim;
  killer.victim = &victim;
  world.step(kFrameAt60);
  // Both phases go child before parent: OnDisable inside the Destroy call, OnDestroy after the
  // LateUpdates.
  EXPECT_THAT(log.take(), ElementsAre("A.Update", "C.OnDisable", "B.OnDisable", "A.LateUpdate", "C.OnDestroy",
                                      "B.OnDestroy"));
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Find("victim"), nullptr);
  EXPECT_EQ(world.FindIncludingInactive("part"), nullptr);
}

TEST_F(LifecycleTest, ADestroyedObjectIsGoneFromFindAtOnceAndItsRefReadsNullAfterTheFrame) {
  GameObject& bubble = world.CreateObject("bubble");
  bubble.tag = "Finish";
  Ref<GameObject> ref = &bubble;
  world.Destroy(bubble);
  EXPECT_EQ(world.Find("bubble"), nullptr);
  EXPECT_EQ(world.FindWithTag("Finish"), nullptr);
  EXPECT_TRUE(ref) << "the object lives until the end of the frame";
  world.step(kFrameAt60);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsItsGameTime) {
  GameObject& star = world.CreateObject("star");
  Ref<GameObject> ref = &star;
  world.Destroy(star, 0.1f);
  // Five frames reach about 0.083 s of the 0.1 s; the sixth completes it.
  for (int frame = 1; frame < 6; ++frame) world.step(kFrameAt60);
  EXPECT_TRUE(ref);
  world.step(kFrameAt60);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObjectAndTheOtherComponents) {
  GameObject& object = world.CreateObject("object");
  auto& doomed = object.AddComponent<Probe>(log, "D");
  object.AddComponent<Probe>(log, "K");
  world.step(kFrameAt60);
  log.take();

  world.Destroy(doomed);
  EXPECT_THAT(log.take(), ElementsAre("D.OnDisable"));
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), ElementsAre("K.Update", "K.LateUpdate", "D.OnDestroy"));
  EXPECT_EQ(object.components().size(), 1u);
  EXPECT_EQ(world.Find("object"), &object);
}

// More components than an object holds in itself: their order survives growing and losing some from the
// middle, and the object's end takes the rest down in that order.
TEST_F(LifecycleTest, ManyComponentsKeepTheirOrderThroughDestructionsAndAdditions) {
  GameObject& object = world.CreateObject("object");
  std::vector<Component*> made;
  for (const char* label : {"A", "B", "C", "D", "E"}) made.push_back(&object.AddComponent<Probe>(log, label));
  world.step(kFrame);
  // B and D go, which leaves A, C and E. F is then appended, so the survivors are entries 0, 2, 4
  // and 5 of the list. The destroyed entries dangle from the next step on and must not be
  // followed.
  world.Destroy(*made[1]);
  world.Destroy(*made[3]);
  world.step(kFrame);
  made.push_back(&object.AddComponent<Probe>(log, "F"));
  std::vector<Component*> held;
  for (auto& c : object.components()) held.push_back(c.get());
  // Addresses are compared, so this also shows that a component does not move in memory when
  // others come and go.
  EXPECT_THAT(held, ElementsAre(made[0], made[2], made[4], made[5]));
  EXPECT_EQ(object.GetComponent<Probe>(), made[0]);
  log.take();
  world.Destroy(object);
  world.step(kFrame);
  // Every OnDisable comes before the first OnDestroy, and each round goes first to last.
  EXPECT_THAT(log.take(), ElementsAre("A.OnDisable", "C.OnDisable", "E.OnDisable", "F.OnDisable",
                                      "A.OnDestroy", "C.OnDestroy", "E.OnDestroy", "F.OnDestroy"));
}

// Asks its object, as it goes, whether a component of the other kind is still there.
template <int Kind>
class Asker : public Component {
 public:
  explicit Asker(CallLog& log) : log_(log) {}
  ~Asker() override {
    // Asked from the destructor, so the object and its component list must still be usable while
    // the components are being deleted. 1 - Kind turns 0 into 1 and 1 into 0.
    bool found = gameObject().GetComponent<Asker<1 - Kind>>() != nullptr;
    log_.add(std::to_string(Kind) + (found ? " sees the other" : " sees none"));
  }

 private:
  CallLog& log_;
};

// The components go first to last: the first still finds the second, which finds nothing.
TEST_F(LifecycleTest, AComponentGoingWithItsObjectFindsOnlyThoseStillThere) {
  GameObject& object = world.CreateObject("object");
  object.AddComponent<Asker<0>>(log);
  object.AddComponent<Asker<1>>(log);
  world.Destroy(object);
  world.step(kFrame);
  EXPECT_THAT(log.take(), ElementsAre("0 sees the other", "1 sees none"));
}

TEST_F(LifecycleTest, AComponentDestroyedAndThenItsObjectHearsOnDestroyOnce) {
  GameObject& object = world.CreateObject("object");
  auto& doomed = object.AddComponent<Probe>(log, "D");
  world.Destroy(doomed);
  // The component is now due to go twice, by itself and with its object; the hooks must still come
  // once. No step has run before, which is why Start is missing below.
  world.Destroy(object);
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), ElementsAre("D.Awake", "D.OnEnable", "D.OnDisable", "D.OnDestroy"));
}

TEST_F(LifecycleTest, AComponentThatNeverWokeGetsNoOnDestroy) {
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Probe>(log, "H");
  // OnDestroy is the counterpart of Awake. A component whose object was never shown has had no
  // Awake and so leaves without a line.
  world.Destroy(hidden);
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(LifecycleTest, AnObjectMadeUnderADyingParentAndDestroyedGoesWithIt) {
  GameObject& parent = world.CreateObject("parent");
  world.Destroy(parent);
  GameObject& late = parent.AddChild("late");
  late.AddComponent<Probe>(log, "L");
  // The child is now marked for destruction by itself and also lies under a dying parent, so the
  // end of the frame must not free it twice.
  world.Destroy(late);
  world.step(kFrameAt60);
  EXPECT_EQ(world.root().childCount(), 0);
}

// Many siblings going in one frame: each hears OnDestroy once, those that stay keep their order.
TEST_F(LifecycleTest, DestroyingManySiblingsAtOnceKeepsTheOthersInOrder) {
  GameObject& tray = world.CreateObject("tray");
  std::vector<GameObject*> bubbles;
  for (int i = 0; i < 10; ++i) {
    bubbles.push_back(&tray.AddChild("b" + std::to_string(i)));
    bubbles.back()->AddComponent<Probe>(log, "b" + std::to_string(i));
  }
  world.step(kFrameAt60);
  log.take();
  // Asked for out of order and with neighbours 2 and 3 together, which leaves 0, 1, 4, 5, 6 and 8.
  for (int i : {7, 2, 3, 9}) world.Destroy(*bubbles[i]);
  world.Destroy(*bubbles[5], 0.5f);
  world.Destroy(*bubbles[0], 0.5f);
  world.step(kFrameAt60);
  std::vector<std::string> names;
  for (auto& b : tray.children()) names.push_back(b->name);
  EXPECT_THAT(names, ElementsAre("b0", "b1", "b4", "b5", "b6", "b8"));
  auto lines = log.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "b7.OnDestroy"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.ends_with(".OnDestroy"); }), 4);

  // The clock is now past 0.5 s, so both delayed destructions fall due in this one frame.
  world.step(0.5f);
  names.clear();
  for (auto& b : tray.children()) names.push_back(b->name);
  EXPECT_THAT(names, ElementsAre("b1", "b4", "b6", "b8"));
  // Destructions due in the same frame are carried out in the order they were asked for.
  auto disabled = log.take();
  std::erase_if(disabled, [](auto& l) { return !l.ends_with(".OnDisable"); });
  // b5 was asked for before b0, so it goes first although it stands later among the siblings.
  EXPECT_THAT(disabled, ElementsAre("b5.OnDisable", "b0.OnDisable"));
}

TEST_F(LifecycleTest, OnDestroyMayGrowTheTreeThatIsBeingDestroyed) {
  // When destroyed, adds components and children to its own object and children to its parent.
  struct Grower : Probe {
    using Probe::Probe;
    void OnDestroy() override {
      Probe::OnDestroy();
      GameObject& self = gameObject();
      // Eight rounds lengthen the component and child lists while the destruction is passing
      // through them. An iterator kept across the hook could dangle once a list reallocates.
      for (int i = 0; i < 8; ++i) {
        self.AddComponent<Probe>(log_, label_ + " added");
        self.AddChild("late child").AddComponent<Probe>(log_, label_ + " child");
        // For a row the parent is the dying panel, so these siblings go with it; for the panel it
        // is the root, where they stay.
        self.parent()->AddChild("late sibling");
      }
    }
  };
  GameObject& panel = world.CreateObject("panel");
  panel.AddComponent<Grower>(log, "P");
  for (int i = 0; i < 3; ++i) panel.AddChild("row").AddComponent<Grower>(log, "R" + std::to_string(i));
  world.step(kFrameAt60);
  log.take();

  world.Destroy(panel);
  world.step(kFrameAt60);
  std::vector<std::string> destroyed;
  for (const std::string& line : log.take())
    if (line.ends_with("OnDestroy")) destroyed.push_back(line);
  // What was added to the dying tree never woke, and goes with it.
  EXPECT_THAT(destroyed, ElementsAre("R0.OnDestroy", "R1.OnDestroy", "R2.OnDestroy", "P.OnDestroy"));
  EXPECT_EQ(world.FindIncludingInactive("panel"), nullptr);
  // The eight siblings the panel left under the root are the only survivors: the panel is gone,
  // and the 24 from the three rows went with it.
  EXPECT_EQ(world.root().childCount(), 8);
  world.step(kFrameAt60);
  EXPECT_THAT(log.take(), IsEmpty());
}

}  // namespace
}  // namespace engine
