/*
 * Plays the two guessing games, guess-the-sound and guess-the-picture, from question to verdict.
 * guessQueue holds the ids still to be found and its front is the one asked; a right answer
 * removes it, a wrong one leaves it there to be asked again. chey_i holds the id asked and becomes
 * 100 when the question is closed. Questions and scolding are recorded on music_src, praise on
 * audio_src, so the tests look at each source separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace alphabet_test {
namespace {

class GuessTest : public AlphabetTest {
 protected:
  void SetUp() override {
    // The full alphabet makes a queue of 33, so one right answer leaves the 32 that several tests
    // expect.
    writeFullAlphabet(content_.path(),
                      {"gdebukva", "DM-CGS-02", "плохо2", "aplodis", "DM-CGS-21", "why_photo_ru", "Praise/1",
                       "Praise/2", "Praise/3", "Praise/4", "Praise/5", "Praise/6"});
    build();
    openScreen();
    forgetSounds();
  }
  // Presses guess-the-sound and waits until the letter has been said.
  void ask() {
    // Afterwards the last music_src clip is the letter asked and chey_i is its id, from which the
    // tests work out the right and the wrong button.
    tap("Start_UgadaiZvuk");
    run(1.7f);
  }
  std::string button(int id) { return "Level" + std::to_string(id); }
  // The bubble picture of every letter's word, for guess the picture.
  void givePictureBubbles() {
    // A bubble's file is the word's Image_Name followed by "1". The letters share one picture, as
    // only the path is compared. copy_file fails on an existing target, so call this once per
    // test.
    for (const auto& letter : fullAlphabet())
      std::filesystem::copy_file(content_.path() / "Sprites/Б1.png",
                                 content_.path() / "Sprites" / (letter + "_pic1.png"));
  }
  // Child 1 is the frame that shows the verdict: colorar[3] for right, colorar[4] for wrong,
  // colorar[0] when not judged.
  engine::Color frameOf(int id) { return object(button(id)).child(1)->GetComponent<engine::Image>()->color; }
  bool said(const std::string& clip) {
    auto clips = clipsOn("music_src");
    return std::find(clips.begin(), clips.end(), "Music/" + clip) != clips.end();
  }
  // Gives the time of the first match since forgetSounds(), or -1 if the clip was not played,
  // which makes the time differences below fail.
  double timeOf(const std::string& clip) {
    for (auto& s : soundsOn("music_src"))
      if (s.clip == "Music/" + clip) return s.t;
    return -1;
  }
};

TEST_F(GuessTest, VowelModeAsksEveryVowelOnceThenCelebratesAndRebuilds) {
  gm().ChangeZvuki("гласные");
  run(2.5f);
  ask();
  std::vector<int> queue = gm().guessQueue;
  // Sorted on a copy, so the check is that each id from 0 to 9 occurs once, whatever order they
  // are asked in.
  std::sort(queue.begin(), queue.end());
  EXPECT_EQ(queue, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int found = 0; found < 10; ++found) {
    SCOPED_TRACE("answer " + std::to_string(found));
    if (found > 0) ask();
    int target = gm().chey_i;
    ASSERT_EQ(target, gm().guessQueue.front());
    EXPECT_EQ(clipsOn("music_src").back(), "Music/" + gm().questions[static_cast<size_t>(target)].Question);
    forgetSounds();
    tap(button(target));
    EXPECT_EQ(frameOf(target), gm().colorar[3]);
    // After the tenth answer the wait is cut to 2.8 s to stop inside the celebration, while
    // finishzvuk is still true; 6 s would run past it.
    run(found < 9 ? 6 : 2.8f);
    auto praise = clipsOn("audio_src");
    ASSERT_EQ(praise.size(), 2u);
    // The prefix "Music/Praise/" is 13 characters long, so whichever of the praises was picked
    // passes.
    EXPECT_EQ(praise[1].substr(0, 13), "Music/Praise/");
  }
  EXPECT_TRUE(gm().guessQueue.empty());
  EXPECT_TRUE(said("aplodis"));
  EXPECT_TRUE(gm().confettiParticles->isPlaying());
  EXPECT_TRUE(gm().finishzvuk);
  forgetSounds();
  tap("Start_UgadaiZvuk");
  run(2);
  EXPECT_FALSE(said("gdebukva")) << "a press during the celebration does nothing";
  run(1);
  EXPECT_FALSE(gm().finishzvuk);
  EXPECT_TRUE(gm().buildcat) << "the grid is built anew";
  run(2);
  for (int id = 0; id < 10; ++id) EXPECT_NE(frameOf(id), gm().colorar[3]) << "new buttons, plain frames";
  ask();
  EXPECT_EQ(gm().guessQueue.size(), 10u) << "a new round";
}

TEST_F(GuessTest, AWrongTapIsScoldedTwiceAndTheSameLetterIsAskedAgain) {
  ask();
  int target = gm().chey_i;
  int wrong = target == 0 ? 1 : 0;
  auto queue = gm().guessQueue;
  forgetSounds();
  double tapped = world().time().time;
  tap(button(wrong));
  // The first scolding is due 1.5 s after the tap: still absent at 1.45 s, there at 1.55 s. The
  // second follows 0.5 s later, at about 2 s, and the last wait reaches 2.15 s.
  run(1.45f);
  EXPECT_FALSE(said("DM-CGS-02"));
  run(0.1f);
  EXPECT_NEAR(timeOf("DM-CGS-02") - tapped, 1.5, 0.03);
  EXPECT_EQ(frameOf(wrong), gm().colorar[4]);
  run(0.6f);
  EXPECT_NEAR(timeOf("плохо2") - timeOf("DM-CGS-02"), 0.5, 0.03);
  EXPECT_EQ(gm().guessQueue, queue);
  EXPECT_EQ(gm().chey_i, 100);
  forgetSounds();
  ask();
  EXPECT_EQ(gm().chey_i, target);
  EXPECT_EQ(clipsOn("music_src").back(), "Music/" + gm().questions[static_cast<size_t>(target)].Question);
}

// A quick second try is judged too: the wrong tap is marked wrong, the right one 0.3 s later right and
// praised, and the telling-off of the first gives way to the praise.
TEST_F(GuessTest, AWrongTapAndARightTapJustAfterAreBothJudged) {
  ask();
  int target = gm().chey_i;
  int wrong = target == 0 ? 1 : 0;
  forgetSounds();
  tap(button(wrong));
  EXPECT_EQ(frameOf(wrong), gm().colorar[4]);
  run(0.3f);
  tap(button(target));
  EXPECT_EQ(frameOf(target), gm().colorar[3]);
  EXPECT_EQ(frameOf(wrong), gm().colorar[4]);
  EXPECT_EQ(gm().chey_i, 100) << "the right answer closes the question";
  // Runs past 1.5 s and 2 s after the wrong tap, when its two scoldings would have sounded.
  run(3);
  auto clips = clipsOn("audio_src");
  EXPECT_EQ(clips.back().substr(0, 13), "Music/Praise/");
  EXPECT_FALSE(said("DM-CGS-02"));
  EXPECT_FALSE(said("плохо2"));
  EXPECT_EQ(gm().guessQueue.size(), 32u);
}

// The letters of a sequence are no answer: the question waits for the child's tap.
TEST_F(GuessTest, ASequenceLetterLeavesTheQuestionToTheChild) {
  givePictureBubbles();
  tap("soundman");
  run(2.5f);
  // Without a running sequence the rest would pass while proving nothing.
  ASSERT_TRUE(gm().sequencePlaying());
  tap("Start_UgadaiKartinku");
  run(0.6f);
  int target = gm().chey_i;
  ASSERT_LE(target, 99);
  run(3);  // letters of the sequence go on playing
  EXPECT_EQ(gm().chey_i, target);
  EXPECT_FALSE(said("DM-CGS-02"));
}

TEST_F(GuessTest, APageChangeBuildsANewFullQueue) {
  ask();
  tap(button(gm().chey_i));
  run(6);
  ASSERT_EQ(gm().guessQueue.size(), 32u);
  ask();
  EXPECT_EQ(gm().guessQueue.size(), 32u) << "same page, same queue";
  // Closes the open question by hand, without taking its letter off the queue as a right answer
  // would.
  gm().chey_i = 100;
  tap("RightPesni");
  run(2.5f);
  ask();
  EXPECT_EQ(gm().guessQueue.size(), 33u);
  EXPECT_EQ(gm().bc_ugadai, 2);
}

TEST_F(GuessTest, OnlyTheFirstTapAfterAQuestionIsJudged) {
  ask();
  int target = gm().chey_i;
  int other = target == 0 ? 1 : 0;
  // The right tap closes the question, so the tap 0.2 s later is not judged and its frame keeps
  // the plain colour. Had the first tap been wrong, the second would still count.
  tap(button(target));
  run(0.2f);
  tap(button(other));
  run(3);
  EXPECT_FALSE(said("DM-CGS-02"));
  EXPECT_EQ(frameOf(target), gm().colorar[3]);
  EXPECT_EQ(frameOf(other), gm().colorar[0]);
  EXPECT_EQ(gm().guessQueue.size(), 32u);
}

TEST_F(GuessTest, GuessThePictureSendsABubbleOfAWordFromThePage) {
  givePictureBubbles();
  tap("Level1");
  run(2);
  tap("RightPesni");
  run(2.5f);
  forgetSounds();
  tap("Start_UgadaiKartinku");
  run(0.6f);
  EXPECT_TRUE(said("why_photo_ru"));
  int target = gm().chey_i;
  // A page of this game has 12 letters: ids 0 to 11 on the first, 12 to 23 on the second, which is
  // shown now.
  EXPECT_GE(target, 12);
  EXPECT_LE(target, 23);
  auto bubbles = world().FindGameObjectsWithTag("Finish");
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->GetComponent<engine::Image>()->sprite->path,
            "Sprites/" + gm().questions[static_cast<size_t>(target)].Image_Name + "1");
  tap(button(target));
  // Just past the 1.5 s after which a wrong answer would be scolded.
  run(1.6f);
  EXPECT_FALSE(said("DM-CGS-02")) << "the picture's own letter is the right answer";
  EXPECT_EQ(clipsOn("audio_src").back().substr(0, 13), "Music/Praise/");
}

}  // namespace
}  // namespace alphabet_test
