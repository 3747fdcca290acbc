/*
 * Follows a bubble through its life: it grows, glides to the centre, says its word when tapped and
 * vanishes, or goes when a letter is tapped. Bubbles come either straight from `spaun` or from a
 * second tap on a letter, and are found by their tag "Finish". Sounds made while the screen opens
 * are forgotten first, so the tests see just their own.
 */
#include <gtest/gtest.h>

#include "alphabet/PuzirDvig.h"
#include "alphabet/support/alphabet_world.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

namespace alphabet_test {
namespace {

class BubbleTest : public AlphabetTest {
 protected:
  void SetUp() override {
    build();
    openScreen();
    forgetSounds();
  }
  // Relies on `spaun` adding the new bubble as the last child of Pn_game. The reference holds only
  // until the bubble is destroyed.
  engine::GameObject& spawn(engine::Vec2 at, const std::string& word = "Б1") {
    gm().spaun(at, world().resources().LoadSprite("Sprites/" + word), word);
    return *object("Pn_game").children().back();
  }
  std::vector<engine::GameObject*> bubbles() { return world().FindGameObjectsWithTag("Finish"); }
};

TEST_F(BubbleTest, ABubbleReachesFullSizeAfterThirtyEightFramesAtThirtyPerSecond) {
  auto& bubble = spawn({300, 100});
  EXPECT_EQ(bubble.rect.localScale, (engine::Vec3{0.3f, 0.3f, 0}));
  EXPECT_EQ(bubble.tag, "Finish");
  frames(37, 1.0f / 30);
  EXPECT_LT(bubble.rect.localScale.x, 1.8f);
  frames(1, 1.0f / 30);
  // The last growth step may overshoot 1.8, so the size reached is kept and the ten further frames
  // must leave exactly that.
  float full = bubble.rect.localScale.x;
  EXPECT_GE(full, 1.8f);
  EXPECT_LT(full, 1.8f + 0.05f);
  frames(10, 1.0f / 30);
  EXPECT_EQ(bubble.rect.localScale, (engine::Vec3{full, full, 0}));
}

TEST_F(BubbleTest, ABubbleGlidesFivePercentOfTheWayToTheCentreEachFrame) {
  auto& bubble = spawn({400, -200});
  frames(1);
  EXPECT_FLOAT_EQ(bubble.rect.localPosition.x, 380);
  EXPECT_FLOAT_EQ(bubble.rect.localPosition.y, -190);
  frames(9);
  // Ten frames in all: 400 times 0.95 to the tenth is about 239.5.
  EXPECT_NEAR(bubble.rect.localPosition.x, 400 * std::pow(0.95f, 10.0f), 1e-3);
}

TEST_F(BubbleTest, ATapSilencesTheLetterSaysTheWordAndPopsOnce) {
  tap("Level1");
  run(0.6f);
  tap("Level1");
  frames(1);
  ASSERT_EQ(bubbles().size(), 1u);
  // The Ref becomes null when the bubble is destroyed, which the end of the test checks; a plain
  // pointer would dangle there.
  engine::Ref<engine::GameObject> bubble = bubbles()[0];
  EXPECT_EQ(bubble->name.rfind("sharik_", 0), 0u) << bubble->name;
  ASSERT_TRUE(gm().audio_src->isPlaying());
  forgetSounds();

  tap(bubble->name);
  EXPECT_FALSE(gm().audio_src->isPlaying());
  EXPECT_EQ(clipsOn("music_src"), std::vector<std::string>{"Music/Б1"});
  EXPECT_TRUE(bubble->GetComponent<engine::Animator>()->enabled());
  EXPECT_TRUE(bubble->GetComponent<PuzirDvig>()->Death);

  tap(bubble->name);
  EXPECT_EQ(clipsOn("music_src").size(), 1u);
  // The second tap must not restart the pop: the bubble survives 2.47 s and is gone 0.03 s later.
  run(2.47f);
  EXPECT_TRUE(bubble);
  run(0.03f);
  EXPECT_FALSE(bubble);
}

TEST_F(BubbleTest, ABubbleThatHasSoundedOnlyPops) {
  auto& bubble = spawn({0, 0});
  bubble.GetComponent<PuzirDvig>()->playsnd = true;
  frames(1);
  bubble.GetComponent<PuzirDvig>()->death();
  EXPECT_EQ(clipsOn("music_src"), std::vector<std::string>{"Music/DM-CGS-07"});
}

TEST_F(BubbleTest, ALetterTapTakesEveryBubbleAway) {
  for (float x : {-300.0f, 0.0f, 300.0f}) spawn({x, 200});
  frames(1);
  ASSERT_EQ(bubbles().size(), 3u);
  tap("Level0");
  EXPECT_TRUE(bubbles().empty());
}

}  // namespace
}  // namespace alphabet_test
