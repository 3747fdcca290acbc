// Taps in an order nobody planned for: each case here once broke the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "alphabet/support/screen_checks.h"
#include "engine/animator.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace alphabet_test {
namespace {

class TapOrderTest : public AlphabetTest {
 protected:
  // The content has to be complete before build() makes the world that reads it. Forgetting the
  // sounds comes last, so what the opening screen played does not count in a test.
  void SetUp() override {
    writeCompleteAlphabet(content_.path(),
                          {"gdebukva", "DM-CGS-02", "плохо2", "aplodis", "DM-CGS-21", "why_photo_ru",
                           "Praise/1", "Praise/2", "Praise/3", "Praise/4", "Praise/5", "Praise/6"});
    build();
    openScreen();
    forgetSounds();
  }
  std::string button(int id) { return "Level" + std::to_string(id); }
  std::string shownLetter(int id) { return object(button(id)).child(2)->GetComponent<engine::Text>()->text; }
  // Child 1 is the frame whose colour shows how an answer was judged.
  engine::Color frameOf(int id) { return object(button(id)).child(1)->GetComponent<engine::Image>()->color; }
  // Searches music_src only; a tapped letter sounds on audio_src and is not found here.
  bool said(const std::string& clip) {
    auto clips = clipsOn("music_src");
    return std::find(clips.begin(), clips.end(), "Music/" + clip) != clips.end();
  }
  bool interactable(const std::string& name) {
    return object(name).GetComponent<engine::Button>()->interactable;
  }
  // Runs frames and collects every broken rule of the screen on the way, one a line.
  std::string runChecking(float seconds) {
    // The set folds a fault that lasts many frames into one line, so a failure message stays
    // readable.
    std::set<std::string> faults;
    for (double end = world().time().time + seconds - 1e-6; world().time().time < end;) {
      world().step(0.01f);
      for (auto& f : screenFaults(world(), gm())) faults.insert(f);
    }
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
  }
  // Gives null for several bubbles as well as for none, so a test that asserts a non-null result
  // also asserts that there is just one.
  engine::GameObject* pictureBubble() {
    auto bubbles = world().FindGameObjectsWithTag("Finish");
    return bubbles.size() == 1 ? bubbles[0] : nullptr;
  }
  void speaksWhenTapped(int id) {
    forgetSounds();
    tap(button(id));
    // Compares the whole list, so a second sound on the channel fails just as a wrong or missing
    // one does.
    EXPECT_EQ(clipsOn("audio_src"),
              std::vector<std::string>{"Music/" + gm().questions[static_cast<size_t>(id)].Question})
        << button(id);
  }
};

TEST_F(TapOrderTest, GuessTheSoundWhileTheGridPoursInLetsItFinishAndAsksOnceItIsComplete) {
  gm().OpenFullAlphabet();
  run(0.5f);
  tap("Start_UgadaiZvuk");
  EXPECT_EQ(runChecking(3), "");
  EXPECT_EQ(letterButtons().size(), 33u);
  // These are locked while the grid pours in, so finding them live shows that the guess did not
  // leave the build half done.
  for (const char* control : {"_ChangeZvuki0", "_ChangeZvuki3", "ButKto"})
    EXPECT_TRUE(interactable(control)) << control;
  int asked = gm().chey_i;
  // An assertion rather than an expectation, because the id indexes the list right below.
  ASSERT_LT(asked, 33);
  EXPECT_TRUE(said(gm().questions[static_cast<size_t>(asked)].Question)) << "the letter was asked for";
  speaksWhenTapped(asked);
  // colorar[3] is the frame colour of a right answer.
  EXPECT_EQ(frameOf(asked), gm().colorar[3]);
}

TEST_F(TapOrderTest, ShuffleTwiceWhileTheGridPoursInLeavesEveryButtonSayingItsLetter) {
  gm().OpenFullAlphabet();
  run(0.4f);
  tap("Random");
  run(0.3f);
  // The second shuffle arrives about 0.3 s after the first, while letters are still being added,
  // so buttons of two orders could mix.
  tap("Random");
  EXPECT_EQ(runChecking(3), "");
  for (int id = 0; id < 33; ++id)
    EXPECT_EQ(shownLetter(id), gm().questions[static_cast<size_t>(id)].Question);
  // The first, a middle and the last button.
  for (int id : {0, 16, 32}) speaksWhenTapped(id);
}

TEST_F(TapOrderTest, ThePictureBubbleSaysTheWordOfItsOwnPictureBesideTheGrid) {
  tap(button(1));
  run(2);
  tap("Start_UgadaiKartinku");
  run(0.6f);
  auto* bubble = pictureBubble();
  ASSERT_NE(bubble, nullptr);
  int target = gm().chey_i;
  // Clears the log so that the exact comparison below sees only the word spoken by this tap.
  forgetSounds();
  tap(bubble->name);
  EXPECT_EQ(clipsOn("music_src"),
            std::vector<std::string>{"Music/" + gm().questions[static_cast<size_t>(target)].Image_Name});
  tap("Start_UgadaiKartinku");
  // Growing and settled, the bubble leaves every letter free to be tapped.
  for (int frame = 0; frame < 200; ++frame) {
    world().step(0.01f);
    // The topmost hit must be the button itself in each of the 200 frames, which cover 2 s: the
    // bubble's growth as well as its rest.
    for (int id : {0, 11, 16, 22, 27, 32})
      ASSERT_EQ(world().input().raycast(object(button(id)).worldCenter()), &object(button(id)))
          << "frame " << frame;
  }
  EXPECT_EQ(runChecking(0.1f), "");
}

// Page 3 of all letters holds 9, the vowels 10 and the voiced letters 3: the target is always one of them.
TEST_F(TapOrderTest, ThePictureTargetIsALetterOfTheListOnEveryPageAndMode) {
  struct Case {
    const char* mode;
    int rightPresses;
    int first, last;  // the ids it may draw
  };
  // With 12 letters a page, two presses to the right lead to ids 24 to 32, the last nine of 33.
  // The five letters of «soglas» fit on one page, so a press there leaves the range at 0 to 4.
  const Case cases[] = {{"звуки", 2, 24, 32}, {"гласные", 0, 0, 9}, {"zvon", 0, 0, 2}, {"soglas", 1, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    gm().ChangeZvuki(c.mode);
    run(2.5f);
    for (int i = 0; i < c.rightPresses; ++i) tap("RightPesni");
    run(2.5f);
    // The target is drawn at random; 25 draws a case make a stray id likely to show.
    for (int draw = 0; draw < 25; ++draw) {
      tap("Start_UgadaiKartinku");
      run(0.6f);
      ASSERT_EQ(gm().pendingGuess(), gamemanager::Guess::Picture);
      EXPECT_GE(gm().chey_i, c.first);
      EXPECT_LE(gm().chey_i, c.last);
      ASSERT_NE(pictureBubble(), nullptr);
      EXPECT_EQ(pictureBubble()->GetComponent<engine::Image>()->sprite->path,
                "Sprites/" + gm().questions[static_cast<size_t>(gm().chey_i)].Image_Name + "1");
    }
  }
}

TEST_F(TapOrderTest, APictureGuessStartedWhileTheGridPoursInWaitsForItAndIsJudged) {
  gm().ChangeZvuki("гласные");
  // Only 0.1 s into the build, so the guess is asked for before the grid is complete.
  run(0.1f);
  tap("Start_UgadaiKartinku");
  run(1);
  ASSERT_EQ(gm().pendingGuess(), gamemanager::Guess::Picture);
  ASSERT_NE(pictureBubble(), nullptr);
  int target = gm().chey_i;
  tap(button(target));
  EXPECT_EQ(frameOf(target), gm().colorar[3]);
  // The praise follows the answer with a delay, so it is looked for only after this wait.
  run(1.6f);
  EXPECT_EQ(clipsOn("audio_src").back().rfind("Music/Praise/", 0), 0u);
}

// The picture's letter is right and every other wrong, whatever guess-the-sound has queued.
TEST_F(TapOrderTest, APictureGuessIsJudgedAgainstItsPictureNotTheSoundQueue) {
  tap("Start_UgadaiZvuk");
  run(1.7f);
  // A copy, compared later to show that answering the picture takes nothing from the sound round.
  auto queue = gm().guessQueue;
  tap("Start_UgadaiKartinku");
  run(0.6f);
  int target = gm().chey_i;
  // Prefers the letter the sound round is asking for, the wrong answer most easily mistaken for a
  // right one. If that is also the target, the next of the first 12 ids is used: 11 wraps to 0.
  int other = target == queue.front() ? (target + 1) % 12 : queue.front();
  tap(button(target));
  EXPECT_EQ(frameOf(target), gm().colorar[3]);
  run(6);
  EXPECT_EQ(gm().guessQueue, queue) << "the sound round is untouched";
  EXPECT_FALSE(said("aplodis"));
  tap("Start_UgadaiKartinku");
  run(0.6f);
  // The new draw may pick the very letter meant to be wrong, so move on by one.
  if (gm().chey_i == other) other = (other + 1) % 12;
  forgetSounds();
  tap(button(other));
  run(1.6f);
  EXPECT_TRUE(said("DM-CGS-02")) << "not the picture's letter, even when it was the one asked for";
}

// After the last vowel the celebration rebuilds the grid 5.7 s later; a mode, page or shuffle change just
// before and during that build builds one grid at a time.
TEST_F(TapOrderTest, ChangesAroundTheCelebrationBuildOneGridAtATime) {
  for (const char* change : {"_ChangeZvuki3", "Random", "RightPesni"}) {
    SCOPED_TRACE(change);
    gm().ChangeZvuki("гласные");
    run(1);
    // A queue of one id makes the next right answer the last of the round, which brings on the
    // celebration after a single tap.
    gm().guessQueue = {4};
    gm().bc_ugadai = gm().bc;
    tap("Start_UgadaiZvuk");
    run(1.7f);
    tap(button(4));
    EXPECT_EQ(runChecking(3), "");
    EXPECT_TRUE(gm().finishzvuk);
    // 3 s and 2.6 s make 5.6 s, so the first change lands just before the rebuild at 5.7 s and the
    // second, 0.2 s later, during a build.
    EXPECT_EQ(runChecking(2.6f), "");
    tap(change);
    EXPECT_EQ(runChecking(0.2f), "");
    tap(change);
    EXPECT_EQ(runChecking(4), "");
    // The change may have switched to another list, so the expected count comes from the list now
    // held.
    EXPECT_EQ(letterButtons().size(), std::min<size_t>(33, gm().questions.size()));
  }
}

TEST_F(TapOrderTest, ChangesDuringSequencePlayBuildOneGridAndTheSequenceGoesOn) {
  tap("soundman");
  for (const char* change :
       {"RightPesni", "Random", "LeftPesni", "_ChangeZvuki3", "Random", "_ChangeZvuki0"}) {
    SCOPED_TRACE(change);
    EXPECT_EQ(runChecking(0.8f), "");
    tap(change);
    // Cleared after the change, so the letters found below were started after it and prove that
    // the sequence went on.
    forgetSounds();
    EXPECT_EQ(runChecking(5), "");
    EXPECT_TRUE(gm().sequencePlaying());
    EXPECT_FALSE(clipsOn("audio_src").empty()) << "letters keep coming";
  }
}

TEST_F(TapOrderTest, PlayStartsTheSequenceAtTheFirstPressAfterALetterTap) {
  tap(button(5));
  run(0.3f);
  tap("soundman");
  EXPECT_TRUE(gm().sequencePlaying());
  EXPECT_EQ(object("soundmanIcon").GetComponent<engine::Image>()->sprite->path, "Icons/pause");
  forgetSounds();
  run(3);
  // The sequence starts from the first letter, not from the one tapped before.
  EXPECT_EQ(clipsOn("audio_src").front(), "Music/А");
}

TEST_F(TapOrderTest, PauseWhileTheSequenceRebuildsTheGridHolds) {
  tap("soundman");
  run(0.5f);
  // Makes sure the pause really falls into the rebuild; otherwise the test would pass without
  // trying it.
  ASSERT_TRUE(gm().buildcat);
  tap("soundman");
  forgetSounds();
  run(5);
  EXPECT_TRUE(clipsOn("audio_src").empty());
  EXPECT_FALSE(gm().sequencePlaying());
  EXPECT_EQ(object("soundmanIcon").GetComponent<engine::Image>()->sprite->path, "Icons/play");
}

TEST_F(TapOrderTest, ALetterCutOffByGuessTheSoundStopsPulsing) {
  // All three delays are shorter than the 1.5 s of «Б», so each cuts in at a different moment
  // after the tap.
  for (float before : {0.2f, 0.9f, 1.2f}) {
    SCOPED_TRACE(before);
    tap(button(1));
    run(before);
    tap("Start_UgadaiZvuk");
    run(3);
    EXPECT_FALSE(sounding(button(1)));
    // Gives the guess time to go on before the next round taps the same letter.
    run(2);
  }
}

// A control that cannot do anything at the moment looks so, and a tap on it still clicks softly.
TEST_F(TapOrderTest, EveryControlThatLooksInactiveClicksSoftlyWhenTapped) {
  struct Case {
    const char* when;
    std::function<void()> setUp;
    std::vector<const char*> controls;
  };
  // The cases run in order and build on each other: the full pad is typed into the pad that the
  // case before it opened, and the vowel mode set first stays to the end.
  const Case cases[] = {
      {"vowel mode", [&] { gm().ChangeZvuki("гласные"), run(2.5f); }, {"LeftPesni", "RightPesni"}},
      {"the grid pours in",
       [&] { gm().OpenFullAlphabet(), run(0.1f); },
       {"_ChangeZvuki0", "ButKto", "Level0"}},
      {"an empty pad", [&] { unlock(), tap("ShowTimer"); }, {"TimerOn", "DigitErase", "TimerOFF"}},
      {"a full pad", [&] { tap("Digit1"), tap("Digit2"), tap("Digit3"); }, {"Digit4", "Digit0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    c.setUp();
    for (const char* control : c.controls) {
      SCOPED_TRACE(control);
      // Must hold before the tap: a live control would act on it and change the state for the
      // controls after it.
      ASSERT_FALSE(interactable(control));
      forgetSounds();
      tap(control);
      EXPECT_EQ(clipsOn("music_src2"), std::vector<std::string>{"Music/DM-CGS-01"});
    }
  }
  // Mode 3 comes from the first case; had the tap on _ChangeZvuki0 been taken, the mode would have
  // changed.
  EXPECT_EQ(gm().zvukitype, 3) << "the refused taps changed nothing";
  EXPECT_EQ(gm().bc, 1);
}

}  // namespace
}  // namespace alphabet_test
