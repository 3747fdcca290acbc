/*
 * Checks how the letter grid fills with buttons and what a rebuild keeps. A test starts a build
 * through ChangeZvuki, OpenFullAlphabet or RndColor, lets game time pass with run(), then reads
 * the buttons and the recorded clips. forgetSounds() cuts off what was played before the step
 * under test. buildcat is true while the grid pours in, and the mode buttons and ButKto are locked
 * for that time.
 */
#include <gtest/gtest.h>

#include "alphabet/ButMusic.h"
#include "alphabet/support/alphabet_world.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace alphabet_test {
namespace {

class GridBuildTest : public AlphabetTest {
 protected:
  void SetUp() override {
    build();
    openScreen();
  }
  bool controlsInteractable() {
    for (auto& b : gm()._ChangeZvuki)
      if (!b->interactable) return false;
    return gm().ButKto->interactable;
  }
  // Not the negation of controlsInteractable(): with some controls locked and others open both
  // return false, so a half-locked screen fails either check.
  bool controlsLocked() {
    for (auto& b : gm()._ChangeZvuki)
      if (b->interactable) return false;
    return !gm().ButKto->interactable;
  }
  engine::Color letterColour(const std::string& button) {
    return object(button).child(2)->GetComponent<engine::Text>()->color;
  }
  std::string background(const std::string& name) {
    // An image without a sprite reads as "", so a missing background fails the comparison instead
    // of dereferencing null.
    auto& sprite = object(name).GetComponent<engine::Image>()->sprite;
    return sprite ? sprite->path : "";
  }
};

TEST_F(GridBuildTest, TenLettersTakeSevenTenthsOfASecondWithThePopOfEach) {
  gm().ChangeZvuki("гласные");
  forgetSounds();
  EXPECT_TRUE(active("FullAlphabet"));
  EXPECT_TRUE(controlsLocked());
  run(0.69f);
  EXPECT_EQ(letterButtons().size(), 10u);
  EXPECT_TRUE(gm().buildcat);
  EXPECT_TRUE(controlsLocked());
  // At 0.69 s the tenth button exists but its pop is still to come. The tap's click therefore
  // lands between the ninth and the tenth Music/PLAY, which is the order expected below.
  tap("_ChangeZvuki0");  // a mode button while the grid pours in only clicks softly
  EXPECT_EQ(gm().zvukitype, 3);
  EXPECT_FALSE(gm().buildcat);
  EXPECT_TRUE(controlsInteractable());
  EXPECT_EQ(gm().chey_i, 101);
  auto clicks = clipsOn("music_src2");
  std::vector<std::string> expected(9, "Music/PLAY");
  expected.insert(expected.end(), {"Music/DM-CGS-01", "Music/PLAY"});
  EXPECT_EQ(clicks, expected);
}

TEST_F(GridBuildTest, LettersAreColouredByVoicingAndVowels) {
  struct Case {
    const char* mode;
    const char* button;
    size_t colour;
  };
  // The order of the rows matters: "гласные" keeps the voicing it finds, so the last row relies on
  // "буквы" just before it.
  const Case cases[] = {
      {"звуки", "Level1", 0},    // Б
      {"звуки", "Level3", 0},    // Ь
      {"звуки", "Level0", 4},    // А
      {"звуки", "Level2", 4},    // Ы
      {"буквы", "Level0", 2},    // Б
      {"гласные", "Level9", 4},  // Я, still voiced as a name
  };
  gm().ChangeZvuki("буквы");
  run(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.button);
    gm().ChangeZvuki(c.mode);
    run(1);
    EXPECT_EQ(letterColour(c.button), gm().colorar[c.colour]);
  }
}

TEST_F(GridBuildTest, ButtonsCarryTheirIdNameTagAndLetter) {
  gm().ChangeZvuki("zvon");
  run(1);
  // Stops the test on a wrong count, because the loop looks up Level0 to Level2 by name.
  ASSERT_EQ(letterButtons(), (std::vector<std::string>{"Level0", "Level1", "Level2"}));
  for (int i = 0; i < 3; ++i) {
    auto& button = object("Level" + std::to_string(i));
    EXPECT_EQ(button.tag, "Player");
    EXPECT_EQ(button.GetComponent<ButMusic>()->ID, i);
    EXPECT_EQ(button.child(2)->GetComponent<engine::Text>()->text,
              gm().questions[static_cast<size_t>(i)].Question);
  }
  EXPECT_EQ(gm().test.get(), &object("Level2"));
}

TEST_F(GridBuildTest, AListOfFortyShowsItsFirstThirtyThree) {
  gm().ChangeZvuki("glux");
  forgetSounds();
  // At 0.07 s a letter, 33 buttons take about 2.3 s, so 3 s see the build through.
  run(3);
  EXPECT_EQ(gm().questions.size(), 40u);
  auto buttons = letterButtons();
  ASSERT_EQ(buttons.size(), 33u);
  EXPECT_EQ(buttons.back(), "Level32");
  EXPECT_EQ(clipsOn("music_src2").size(), 33u);
  EXPECT_TRUE(controlsInteractable());
}

TEST_F(GridBuildTest, BackgroundsAlternateStartingWithTheFirst) {
  std::vector<std::string> seen = {background("mybg")};  // the build that opened the screen
  for (int build = 0; build < 2; ++build) {
    gm().OpenFullAlphabet();
    run(1);
    seen.push_back(background("mybg"));
    EXPECT_EQ(background("mybgFullAlphabet"), seen.back());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Sprites/bg1", "Sprites/bg2", "Sprites/bg1"}));
}

TEST_F(GridBuildTest, TheSelectedLetterStaysLastAfterARebuildAndPlaysOnItsNextTap) {
  tap("Level1");
  run(2);
  gm().OpenFullAlphabet();
  run(1);
  EXPECT_EQ(gm().Last.get(), &object("Level1"));
  // With Down cleared, the next tap speaks the letter again instead of sending its picture as a
  // bubble.
  EXPECT_FALSE(gm().questions[1].Down);
  forgetSounds();
  tap("Level1");
  EXPECT_EQ(clipsOn("audio_src"), std::vector<std::string>{"Music/Б"});
}

TEST_F(GridBuildTest, RndColorOnlyRebuilds) {
  // The Ref reads null once its button is destroyed, which proves below that the grid holds new
  // buttons and not the old ones.
  engine::Ref<engine::GameObject> before = &object("Level1");
  engine::Color colour = letterColour("Level1");
  gm().brnd = false;
  gm().RndColor();
  EXPECT_TRUE(gm().brnd);
  run(1);
  EXPECT_EQ(before.get(), nullptr);
  EXPECT_EQ(letterColour("Level1"), colour);
  EXPECT_EQ(letterButtons().size(), 5u);
}

// Nothing is left half built: the rest of the letters come at once, without their pops.
TEST_F(GridBuildTest, StoppingTheBuildCompletesTheGridAtOnce) {
  gm().OpenFullAlphabet();
  // Five letters need about 0.35 s, so the build is stopped with some of them still to come.
  run(0.15f);
  forgetSounds();
  gm().CloseBuildTableCharacters();
  frames(1);
  EXPECT_EQ(letterButtons(), (std::vector<std::string>{"Level0", "Level1", "Level2", "Level3", "Level4"}));
  EXPECT_FALSE(gm().buildcat);
  EXPECT_TRUE(controlsInteractable());
  // Longer than the rest of the build would have taken, so a pop that was merely delayed would be
  // heard here.
  run(1);
  EXPECT_TRUE(clipsOn("music_src2").empty());
  tap("Level1");
  EXPECT_EQ(clipsOn("audio_src"), std::vector<std::string>{"Music/Б"});
}

}  // namespace
}  // namespace alphabet_test
