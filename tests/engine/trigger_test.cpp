#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/world.h"
#include "support/call_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
  area->setEnabled(true);
  physicsSteps(3);
  EXPECT_THAT(log.take(), ElementsAre("piece met place", "place met piece"));
}

TEST_F(TriggerTest, TheOwnSizeAndOffsetReplaceTheRect) {
  auto* area = piece.GetComponent<Collider2D>();
  area->size = {20, 20};
  area->offset = {-250, 0};
  physicsSteps(1);
  EXPECT_THAT(log.take(), ElementsAre("piece met place", "place met piece"));
}

}  // namespace
}  // namespace engine
