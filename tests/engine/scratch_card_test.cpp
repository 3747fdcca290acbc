// The scratch card on the simulated clock: strokes through the real pointer routing, the coverage grid,
// the completion and full-erase events, the reset and the scratching sound.
#include "engine/ui/scratch_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "support/call_log.h"

namespace engine {
namespace {

// A 400 x 400 card centred at (100, 50) on a grid of 100 x 100 cells (4 canvas units a cell), with a brush
// of radius 20. Without a picture reader the whole square is the cover.
class ScratchCardTest : public testing::Test {
 protected:
  ScratchCardTest() {
    World::BuildScope scope(world);
    object.rect.size = {400, 400};
    object.rect.localPosition = {100, 50, 0};
    object.AddComponent<Image>();
    card = &object.AddComponent<ScratchCard>();
    card->resolution = 100;
    card->brushRadius = 20;
    card->completionThreshold = [this]() -> std::optional<float> { return threshold; };
    card->onCompleted.AddListener([this](float share) { log.add("completed " + std::to_string(share)); });
    card->onFullyErased.AddListener([this](float share) { log.add("full " + std::to_string(share)); });
  }

  // A point of the card as fractions of its size from its centre.
  static Vec2 at(float x, float y) { return Vec2{100, 50} + Vec2{x * 400, y * 400}; }
  void frame() { world.step(0.01f); }
  void press(Vec2 p) {
    world.input().pointerDown(p);
    frame();
  }
  void move(Vec2 p) {
    world.input().pointerMove(p);
    frame();
  }
  void release(Vec2 p) {
    world.input().pointerUp(p);
    frame();
  }
  // One finger through the points, one move a frame.
  void stroke(const std::vector<Vec2>& points) {
    press(points.front());
    for (size_t i = 1; i < points.size(); ++i) move(points[i]);
    release(points.back());
  }
  // Rows across the card from the top down to `part` of its height, a little less than a brush diameter
  // apart.
  std::vector<Vec2> rows(float part) const {
    std::vector<Vec2> points;
    for (float y = 0.05f; y < part; y += 0.09f) {
      bool right = points.size() % 4 == 0;
      points.push_back(at(right ? -0.5f : 0.5f, y - 0.5f));
      points.push_back(at(right ? 0.5f : -0.5f, y - 0.5f));
    }
    return points;
  }
  int erasedCells() const {
    return static_cast<int>(
        std::count_if(card->erased().begin(), card->erased().end(), [](uint8_t v) { return v >= 128; }));
  }

  World world;
  GameObject& object = world.CreateObject("Card");
  ScratchCard* card = nullptr;
  std::optional<float> threshold = 0.5f;
  CallLog log;
};

TEST_F(ScratchCardTest, OneLongStrokePastTheThresholdCompletesOnceAndASecondNever) {
  stroke(rows(0.8f));
  auto lines = log.take();
  ASSERT_EQ(lines.size(), 1u);
  float reported = std::stof(lines[0].substr(std::string("completed ").size()));
  EXPECT_GE(reported, 0.5f);
  EXPECT_LT(reported, 0.6f) << "reported as the stroke crossed the threshold";
  EXPECT_NEAR(card->erasedShare(), 0.8f, 0.03f);
  EXPECT_TRUE(card->completed());

  stroke(rows(0.9f));
  EXPECT_TRUE(log.take().empty());
}

TEST_F(ScratchCardTest, AShareThatJumpsToAFullEraseReportsTheCompletionAndThenTheFullErase) {
  card->brushRadius = 600;
  stroke({at(0, 0), at(0.1f, 0)});
  EXPECT_EQ(log.take(), (std::vector<std::string>{"completed 1.000000", "full 1.000000"}));
  EXPECT_TRUE(card->fullyErased());
  stroke({at(0, 0), at(0.1f, 0)});
  EXPECT_TRUE(log.take().empty());
}

TEST_F(ScratchCardTest, AFingerCrossingTheCardInOneFrameLeavesNoGap) {
  press(at(-0.45f, 0));
  move(at(0.45f, 0));
  // The band from x = 10 to 90 cells, 5 cells either side of the middle row, is erased all along.
  const auto& erased = card->erased();
  for (int x = 10; x < 90; ++x)
    for (int y = 46; y < 54; ++y) EXPECT_GE(erased[y * 100 + x], 128) << x << "," << y;
  EXPECT_LT(erased[40 * 100 + 50], 128);
  EXPECT_NEAR(card->erasedShare(), (90 * 10 + 3.14159f * 25) / 10000, 0.01f);
  release(at(0.45f, 0));
}

TEST_F(ScratchCardTest, ATapOrAStirBelowTheDragThresholdIsNotAStroke) {
  AudioSource& source = object.AddComponent<AudioSource>();
  card->scratchSource = &source;
  card->scratchSound = std::make_shared<AudioClip>();
  uint64_t revision = card->revision();
  press(at(0, 0));
  release(at(0, 0));
  press(at(0, 0));
  move(at(0.01f, 0));
  release(at(0.01f, 0));
  EXPECT_EQ(card->erasedShare(), 0);
  EXPECT_EQ(card->revision(), revision);
  EXPECT_FALSE(card->scratching());
  EXPECT_TRUE(world.audio().voices().empty());
}

TEST_F(ScratchCardTest, TheResetRestoresTheWholeCoverAndTheCardCompletesAgain) {
  stroke(rows(1));
  EXPECT_EQ(log.take().size(), 2u);
  card->ResetCard();
  EXPECT_EQ(card->erasedShare(), 0);
  EXPECT_EQ(erasedCells(), 0);
  EXPECT_FALSE(card->completed());
  EXPECT_FALSE(card->fullyErased());
  stroke(rows(0.6f));
  EXPECT_EQ(log.take().size(), 1u);
}

TEST_F(ScratchCardTest, WithoutARunningGameNoCompletionIsReportedButTheFullEraseIs) {
  threshold = std::nullopt;
  stroke(rows(1));
  EXPECT_EQ(log.take(), std::vector<std::string>{"full 1.000000"});
  EXPECT_FALSE(card->completed());
}

TEST_F(ScratchCardTest, OnlyTheOpaquePartOfTheCoverCounts) {
  // The picture shows on the left half only, faint at its rim.
  world.resources().setPictureReader([](const Sprite&, int width, int height) {
    std::vector<uint8_t> alpha(static_cast<size_t>(width * height), 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width / 2; ++x) alpha[y * width + x] = x == width / 2 - 1 ? 10 : 255;
    return alpha;
  });
  auto sprite = std::make_shared<Sprite>();
  sprite->path = "Sprites/half";
  card->SetCover(sprite);
  EXPECT_EQ(object.GetComponent<Image>()->sprite, sprite);
  // Wide of the faint rim, so that only the right half is touched.
  for (float y = 0.05f; y < 1; y += 0.09f) stroke({at(0.06f, y - 0.5f), at(0.5f, y - 0.5f)});
  EXPECT_EQ(card->erasedShare(), 0);
  for (float y = 0.05f; y < 1; y += 0.09f) stroke({at(-0.5f, y - 0.5f), at(0, y - 0.5f)});
  EXPECT_FLOAT_EQ(card->erasedShare(), 1);
  EXPECT_TRUE(card->fullyErased());
}

TEST_F(ScratchCardTest, TheScratchingSoundLoopsWhileTheFingerMovesAtAFreshPitchEachTime) {
  AudioSource& source = object.AddComponent<AudioSource>();
  auto rub = std::make_shared<AudioClip>();
  rub->path = "Music/Sfx/scratch";
  rub->length = 0.5f;
  card->scratchSource = &source;
  card->scratchSound = rub;
  std::set<float> pitches;
  for (int turn = 0; turn < 6; ++turn) {
    press(at(-0.3f, 0));
    move(at(0, 0));
    EXPECT_TRUE(source.isPlaying()) << turn;
    EXPECT_TRUE(source.loop());
    EXPECT_EQ(source.clip, rub);
    EXPECT_GE(source.pitch(), ScratchCard::kLowestPitch);
    EXPECT_LE(source.pitch(), ScratchCard::kHighestPitch);
    pitches.insert(source.pitch());
    for (int i = 0; i < 60; ++i) move(at(0, i % 2 ? 0.01f : 0.02f));  // the finger rubs on: a second
    EXPECT_TRUE(source.isPlaying()) << "the loop goes on past the clip's length";
    for (int i = 0; i < 20; ++i) frame();  // the finger rests
    EXPECT_FALSE(source.isPlaying());
    move(at(0.2f, 0));
    EXPECT_TRUE(source.isPlaying()) << "moving again";
    pitches.insert(source.pitch());
    release(at(0.2f, 0));
    EXPECT_FALSE(source.isPlaying());
  }
  EXPECT_GT(pitches.size(), 8u);
}

TEST_F(ScratchCardTest, TheRendererLearnsWhichCellsChanged) {
  uint64_t start = card->revision();
  EXPECT_TRUE(card->changedSince(start).empty());
  stroke({at(-0.25f, 0), at(0.25f, 0)});
  GridArea area = card->changedSince(start);
  EXPECT_LE(area.x0, 20);
  EXPECT_GE(area.x1, 80);
  EXPECT_GE(area.y0, 40);
  EXPECT_LE(area.y1, 60);
  for (int i = 0; i < 40; ++i) stroke({at(-0.4f, -0.4f), at(-0.3f + 0.01f * i, -0.4f)});
  GridArea all = card->changedSince(start);
  EXPECT_EQ(all.x0, 0);
  EXPECT_EQ(all.y0, 0);
  EXPECT_EQ(all.x1, 100);
  EXPECT_EQ(all.y1, 100);
}

}  // namespace
}  // namespace engine
