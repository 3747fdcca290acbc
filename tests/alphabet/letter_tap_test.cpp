#include <gtest/gtest.h>

#include <algorithm>

#include "alphabet/PuzirDvig.h"
#include "alphabet/support/alphabet_world.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace alphabet_test {
namespace {

class LetterTapTest : public AlphabetTest {
 protected:
  void SetUp() override {
    build();
    openScreen();
    forgetSounds();
  }

  std::vector<engine::GameObject*> bubbles() { return world().FindGameObjectsWithTag("Finish"); }
  // Child 2 is the letter's text, which is hidden while a picture covers the button.
  bool letterShown(const std::string& button) { return object(button).child(2)->activeSelf(); }
};

// Level1 is Б, Level2 is Ы, Level0 is А.
TEST_F(LetterTapTest, RepeatedTapsOnALetterCycleItsPicturesAndBubbles) {
  struct Step {
    bool plays;
    const char* picture;  // on the button
    const char* bubble;   // the bubble's picture, or null when none floats
  };
  // Б has two pictures, so the cycle is five taps long: speak and show the first, send it, speak
  // and show the second, send it, speak and show the letter again. Taps six and seven repeat the
  // first two. A picture on the button ends in "b", the one on the bubble does not.
  const Step steps[] = {
      {true, "Sprites/Б1b", nullptr},
      {false, "Sprites/Б1b", "Sprites/Б1"},
      {true, "Sprites/Б2b", nullptr},
      {false, "Sprites/Б2b", "Sprites/Б2"},
      {true, "", nullptr},
      {true, "Sprites/Б1b", nullptr},  // the letter shows no picture to send: it speaks again
      {false, "Sprites/Б1b", "Sprites/Б1"},
  };
  int tapNumber = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("tap " + std::to_string(++tapNumber));
    forgetSounds();
    tap("Level1");
    EXPECT_EQ(clipsOn("audio_src"),
              s.plays ? std::vector<std::string>{"Music/Б"} : std::vector<std::string>{});
    EXPECT_EQ(clipsOn("music_src2"),
              s.plays ? std::vector<std::string>{"Music/DM-CGS-01"} : std::vector<std::string>{});
    EXPECT_EQ(pictureOf("Level1"), s.picture);
    EXPECT_EQ(letterShown("Level1"), std::string(s.picture).empty());
    auto floating = bubbles();
    // A letter tap also clears the bubble of the tap before, so the count goes back to 0 at the
    // third and fifth tap.
    ASSERT_EQ(floating.size(), s.bubble ? 1u : 0u);
    if (s.bubble) {
      EXPECT_EQ(floating[0]->GetComponent<engine::Image>()->sprite->path, s.bubble);
      // The 8 characters cut off are "Sprites/", which leaves "Б1" for the first bubble.
      EXPECT_EQ(floating[0]->GetComponent<PuzirDvig>()->sname, std::string(s.bubble).substr(8));
    }
    run(0.6f);  // the bubble glides off the button
  }
}

// No tap on them is dead: with no picture to send, each one speaks.
TEST_F(LetterTapTest, LettersWithoutWordsKeepShowingTheLetterAndSpeakAtEveryTap) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    forgetSounds();
    tap("Level2");
    EXPECT_EQ(clipsOn("audio_src"), std::vector<std::string>{"Music/Ы"});
    EXPECT_TRUE(letterShown("Level2"));
    EXPECT_EQ(pictureOf("Level2"), "");
    EXPECT_TRUE(bubbles().empty());
    run(0.3f);
  }
}

TEST_F(LetterTapTest, ATapDuringAnotherLettersSoundCutsItOff) {
  tap("Level1");  // 1.5 s
  run(0.5f);
  double tappedAt = world().time().time;
  tap("Level0");  // 0.5 s
  auto letters = soundsOn("audio_src");
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_EQ(letters[1].clip, "Music/А");
  // The new letter starts a hundredth of a second after the tap, once the old one has been cut
  // off.
  EXPECT_NEAR(letters[1].t, tappedAt + 0.01, 1e-6);
  EXPECT_FALSE(sounding("Level1"));
  EXPECT_TRUE(sounding("Level0"));
  EXPECT_EQ(gm().ID2, 0);
  // Б is no longer the selected letter, so its next tap would speak again rather than send a
  // bubble.
  EXPECT_FALSE(gm().questions[1].Down);
  // Runs past the time when Б would have ended by itself, to show that nothing of the interrupted
  // letter comes later.
  run(2);
  EXPECT_FALSE(sounding("Level0"));
  EXPECT_FALSE(sounding("Level1"));
  EXPECT_EQ(soundsOn("audio_src").size(), 2u);
}

TEST_F(LetterTapTest, TheButtonPulsesWhileItsLetterSoundsAndAtLeastOneSecond) {
  tap("Level1");  // 1.5 s
  run(1.4f);
  EXPECT_TRUE(sounding("Level1"));
  run(0.2f);
  EXPECT_FALSE(sounding("Level1"));

  // The pulse lasts as long as the sound but not less than 1 s: for А it is still on at 0.8 s,
  // after 0.5 s of sound, and off at 1.1 s.
  tap("Level0");  // 0.5 s
  run(0.8f);
  EXPECT_TRUE(sounding("Level0"));
  run(0.3f);
  EXPECT_FALSE(sounding("Level0"));
}

// A letter cannot speak while the grid pours in: it looks inactive, clicks softly when tapped, and speaks
// as soon as the grid is complete (the latest letter tapped meanwhile).
TEST_F(LetterTapTest, ALetterTappedWhileTheGridPoursInClicksAndSpeaksOnceTheGridIsComplete) {
  tap("Level1");
  run(2);
  gm().OpenFullAlphabet();
  run(0.1f);
  forgetSounds();
  EXPECT_FALSE(object("Level0").GetComponent<engine::Button>()->interactable);
  tap("Level1");
  tap("Level0");
  auto clicks = clipsOn("music_src2");
  EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "Music/DM-CGS-01"), 2) << "a soft click for each tap";
  EXPECT_TRUE(clipsOn("audio_src").empty());
  EXPECT_EQ(gm().ID2, 1);
  run(0.3f);
  EXPECT_FALSE(gm().buildcat);
  for (const auto& name : letterButtons())
    EXPECT_TRUE(object(name).GetComponent<engine::Button>()->interactable) << name;
  EXPECT_EQ(clipsOn("audio_src"), std::vector<std::string>{"Music/А"}) << "the last letter tapped speaks";
  EXPECT_EQ(gm().ID2, 0);
}

TEST_F(LetterTapTest, ALetterWaitingForTheGridIsDroppedWithItsButton) {
  gm().OpenFullAlphabet();
  run(0.1f);
  tap("Level0");
  gm().ChangeZvuki("буквы");  // a new list: the tapped button is gone
  run(1);
  forgetSounds();
  gm().OpenFullAlphabet();
  run(0.1f);
  tap("Level0");
  gm().CloseAlphabet();  // leaving the screen completes the grid silently
  run(1);
  EXPECT_TRUE(clipsOn("audio_src").empty());
}

TEST_F(LetterTapTest, TheTapCountsAreKept) {
  tap("Level1");
  run(0.6f);
  tap("Level1");
  run(0.6f);
  tap("Level1");
  EXPECT_EQ(gm().questions[1].Views, 1);
  EXPECT_TRUE(gm().bsound);
  EXPECT_EQ(gm().TypePesnia, 1);
}

}  // namespace
}  // namespace alphabet_test
