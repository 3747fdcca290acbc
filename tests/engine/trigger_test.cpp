/*
 * Checks when overlapping Collider2D areas report a meeting. TriggerProbe turns each
 * OnTriggerEnter2D call into a line of a CallLog; a test moves or switches the areas, steps the
 * world by its fixed time step and takes the lines. Taking empties the log, so each take covers
 * just the steps since the last one. The final test keeps its own account of enabled and touching
 * areas and compares the log with it after each step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/world.h"
#include "support/call_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sits beside a Collider2D on the same object, so a meeting of two probed areas gives two lines,
// one from each side.
class TriggerProbe : public Component, public ITriggerHandler {
 public:
  explicit TriggerProbe(CallLog& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    log_.add(gameObject().name + " met " + other.gameObject().name);
  }

 private:
  CallLog& log_;
};

// A sticker piece dragged over its place: 100 x 100 areas, the place at the canvas centre.
class TriggerTest : public testing::Test {
 protected:
  TriggerTest() {
    for (GameObject* o : {&piece, &place}) {
      o->AddComponent<Collider2D>();
      o->AddComponent<TriggerProbe>(log);
    }
    // With half widths of 50 the areas span 250 to 350 and -50 to 50, so they start without an
    // overlap.
    piece.rect.localPosition = {300, 0, 0};
  }
  void physicsSteps(int n) {
    for (int i = 0; i < n; ++i) world.step(world.time().fixedDeltaTime);
  }

  CallLog log;  // outlives the world, whose end still calls OnDestroy
  World world;
  GameObject& piece = world.CreateObject("piece");
  GameObject& place = world.CreateObject("place");
};

TEST_F(TriggerTest, EnterFiresOnceWhenAnOverlapBeginsOnBothSides) {
  physicsSteps(3);
  EXPECT_THAT(log.take(), IsEmpty());
  piece.rect.localPosition = {60, 0, 0};
  physicsSteps(5);
  EXPECT_THAT(log.take(), ElementsAre("piece met place", "place met piece"));

  // At 100 the edges only touch, at x = 50. That has to end the overlap, or the return to 0 would
  // log nothing.
  piece.rect.localPosition = {100, 0, 0};
  physicsSteps(1);
  piece.rect.localPosition = {0, 0, 0};
  physicsSteps(3);
  EXPECT_THAT(log.take(), ElementsAre("piece met place", "place met piece"));
}

TEST_F(TriggerTest, ADisabledAreaIsNotMetAndMeetsAgainWhenEnabled) {
  piece.rect.localPosition = {0, 0, 0};
  auto* area = place.GetComponent<Collider2D>();
  area->setEnabled(false);
  physicsSteps(3);
  EXPECT_THAT(log.take(), IsEmpty());
  // Nothing has moved; enabling alone has to make the standing overlap a new meeting.
  area->setEnabled(true);
  physicsSteps(3);
  EXPECT_THAT(log.take(), ElementsAre("piece met place", "place met piece"));
}

TEST_F(TriggerTest, TheOwnSizeAndOffsetReplaceTheRect) {
  auto* area = piece.GetComponent<Collider2D>();
  area->size = {20, 20};
  // The centre moves to 300 - 250 = 50 and the width of 20 spans 40 to 60, reaching into the
  // place, which ends at 50.
  area->offset = {-250, 0};
  physicsSteps(1);
  EXPECT_THAT(log.take(), ElementsAre("piece met place", "place met piece"));
}

// Areas scattered and moved at random: the reported meetings are those that comparing every pair finds, in
// the order the areas were enabled, while areas are switched off and on.
TEST(TriggerBroadPhaseTest, MeetingsAreThoseOfEveryPairInEnableOrder) {
  const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
  std::mt19937 rng(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  CallLog log;
  World world;
  std::vector<Collider2D*> areas;
  for (int i = 0; i < 40; ++i) {
    GameObject& o = world.CreateObject("a" + std::to_string(i));
    o.rect.size = {static_cast<float>(20 + rng() % 120), static_cast<float>(20 + rng() % 120)};
    areas.push_back(&o.AddComponent<Collider2D>());
    o.AddComponent<TriggerProbe>(log);
  }
  std::set<std::pair<Collider2D*, Collider2D*>> touching;
  std::vector<Collider2D*> enabled(areas.begin(), areas.end());
  for (int step = 0; step < 200; ++step) {
    for (Collider2D* a : areas)
      a->gameObject().rect.localPosition = {static_cast<float>(rng() % 600), static_cast<float>(rng() % 600),
                                            0};
    if (step % 7 == 3) {
      Collider2D* a = areas[rng() % areas.size()];
      a->setEnabled(!a->enabled());
      std::erase(enabled, a);
      if (a->enabled()) enabled.push_back(a);
      // Switching forgets the area's overlaps, so one that stands when it is enabled again is
      // expected anew, with the area now last in the order.
      std::erase_if(touching, [&](auto& p) { return p.first == a || p.second == a; });
    }
    std::vector<std::string> expected;
    std::set<std::pair<Collider2D*, Collider2D*>> now;
    for (size_t i = 0; i < enabled.size(); ++i)
      for (size_t j = i + 1; j < enabled.size(); ++j) {
        // overlaps() itself is the measure here, so this test proves which pairs are reported and
        // in what order, not the geometry.
        if (!enabled[i]->overlaps(*enabled[j])) continue;
        now.insert({enabled[i], enabled[j]});
        if (touching.count({enabled[i], enabled[j]})) continue;
        expected.push_back(enabled[i]->gameObject().name + " met " + enabled[j]->gameObject().name);
        expected.push_back(enabled[j]->gameObject().name + " met " + enabled[i]->gameObject().name);
      }
    touching = now;
    world.step(world.time().fixedDeltaTime);
    ASSERT_EQ(log.take(), expected) << "step " << step;
  }
}

}  // namespace
}  // namespace engine
