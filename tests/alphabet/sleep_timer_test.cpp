// The sleep timer: typed minutes, the countdown on screen, the fade of the letters and the end of play.
#include <gtest/gtest.h>

#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace alphabet_test {
namespace {

// Every test starts on an open, unlocked screen with an empty sound log, and reaches the timer
// through its panel. The countdown itself is the controller's routine "Night", which some tests
// query directly.
class SleepTimerTest : public AlphabetTest {
 protected:
  void SetUp() override {
    writeCompleteAlphabet(content_.path(), {"gdebukva", "button2", "DM-CGS-21"});
    build();
    openScreen();
    unlock();
    forgetSounds();
  }
  engine::Text& countdown() { return *object("Text_TImer2").GetComponent<engine::Text>(); }
  engine::Text& typed() { return *object("InputText").GetComponent<engine::Text>(); }
  bool interactable(const std::string& name) {
    return object(name).GetComponent<engine::Button>()->interactable;
  }
  // Types the minutes on the panel's keys and starts the countdown.
  void startTimer(const std::string& minutes) {
    // The digits are tapped in order, so "12" taps Digit1 and then Digit2. The number must be one
    // the start key accepts, since the helper does not check that a countdown began.
    tap("ShowTimer");
    for (char digit : minutes) tap(std::string("Digit") + digit);
    tap("TimerOn");
  }
  // A letter that sounds on and on, so that the fade can be heard.
  void loopALetter() {
    // Loop has to be set before the letter is tapped, and the sequence must not be started
    // afterwards, because starting it switches loop off.
    tap("Bt4");
    tap("Level1");
  }
};

TEST_F(SleepTimerTest, OneMinuteCountsDownFadingTheLettersLinearlyThenAllPlayStops) {
  tap("soundman");
  run(3);
  startTimer("1");
  EXPECT_FALSE(active("Pn_Timer"));
  EXPECT_EQ(countdown().text, "1:00");
  EXPECT_EQ(countdown().color, gm().colorar[4]);
  EXPECT_TRUE(active("CountdownPill"));
  EXPECT_TRUE(gm().timer.ButAnimRandom->enabled());
  // The half second puts each later check midway between two ticks, so small rounding in the clock
  // cannot decide which second is seen.
  run(0.5f);
  for (int second = 1; second < 60; ++second) {
    run(1);
    // The numbers are not padded: after 1 second the text is "0 : 59", after 55 it is "0 : 5". The
    // volume falls by a sixtieth each second, so it is 0.75 after 15.
    ASSERT_EQ(countdown().text,
              std::to_string((60 - second) / 60) + " : " + std::to_string((60 - second) % 60));
    ASSERT_NEAR(gm().audio_src->volume(), 1 - second / 60.0f, 1e-4) << second;
  }
  EXPECT_TRUE(gm().sequencePlaying()) << "the sequence plays on while the countdown runs";
  run(1);
  EXPECT_EQ(countdown().text, "0 : 0");
  EXPECT_EQ(gm().audio_src->volume(), 1) << "full volume for the next time";
  EXPECT_FALSE(gm().audio_src->isPlaying());
  EXPECT_FALSE(gm().sequencePlaying());
  EXPECT_FALSE(active("CountdownPill"));
  EXPECT_FALSE(gm().timer.ButAnimRandom->enabled());
  // A source that is silent at one moment could just be between two letters; five more seconds
  // without a clip show that the sequence has ended.
  forgetSounds();
  run(5);
  EXPECT_TRUE(clipsOn("audio_src").empty());
  EXPECT_EQ(object("soundmanIcon").GetComponent<engine::Image>()->sprite->path, "Icons/play");
}

// Only a whole number of one or more starts it; anything else leaves the panel as it is.
TEST_F(SleepTimerTest, ZeroNegativeAndNonNumbersStartNothing) {
  struct Case {
    const char* text;
    int timerSon;  // afterwards; 7 is the value before
  };
  // "0" is a number, so it is stored but starts nothing; the other texts leave the old value
  // alone. 99999999999 does not fit a 32-bit integer; 99999999 does, but as seconds it would be
  // 5,999,999,940, which does not.
  const Case cases[] = {{"0", 0},  {"-3", 7},          {"", 7},        {"1a", 7},
                        {" 5", 7}, {"99999999999", 7}, {"99999999", 7}};
  tap("ShowTimer");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // Set afresh for each case, or the 0 stored by the first would hide whether a later one left
    // the value untouched.
    gm().timer.TimerSon = 7;
    // The text is written directly because the digit keys cannot enter a minus sign, a letter or a
    // space.
    typed().text = c.text;
    frames(1);
    EXPECT_FALSE(interactable("TimerOn")) << "the start key looks inactive";
    // Called directly, past the inactive key, to show that the method refuses the text by itself.
    gm().TimerOn();
    frames(1);
    EXPECT_EQ(gm().timer.TimerSon, c.timerSon);
    EXPECT_TRUE(active("Pn_Timer"));
    EXPECT_FALSE(gm().IsRoutineRunning("Night"));
    EXPECT_FALSE(active("CountdownPill"));
  }
}

TEST_F(SleepTimerTest, TimerOffMidCountdownRestoresTheVolumeAtOnceAndTheLetterPlaysOn) {
  loopALetter();
  startTimer("2");
  // Thirty of 120 seconds have ticked away: the volume is 1 - 30/120 = 0.75 and 90 seconds remain,
  // shown as "1 : 30".
  run(30.5f);
  EXPECT_NEAR(gm().audio_src->volume(), 0.75f, 1e-4);
  EXPECT_EQ(countdown().text, "1 : 30");
  tap("ShowTimer");
  EXPECT_TRUE(interactable("TimerOFF"));
  tap("TimerOFF");
  EXPECT_EQ(countdown().text, "00:00");
  EXPECT_EQ(countdown().color, gm().colorar[0]);
  EXPECT_EQ(gm().audio_src->volume(), 1);
  EXPECT_EQ(gm().timer.TimerSon, 0);
  EXPECT_TRUE(gm().audio_src->isPlaying());
  EXPECT_FALSE(active("Pn_Timer"));
  EXPECT_FALSE(active("CountdownPill"));
  // Longer than the 90 seconds that were left, so a countdown still running would have stopped the
  // letter by now.
  run(120);
  EXPECT_TRUE(gm().audio_src->isPlaying()) << "no end comes any more";
}

// The countdown is the parent's: what the child does meanwhile does not end it.
TEST_F(SleepTimerTest, SequenceGuessesModesAndLeavingTheScreenLeaveTheCountdownRunning) {
  startTimer("1");
  // Home comes last because it closes the screen that holds the other buttons. Five waits of two
  // seconds use up at least 10 of the 60 seconds, which brings the volume to about 0.83 or lower.
  for (const char* tapped : {"soundman", "Start_UgadaiZvuk", "_ChangeZvuki2", "Random", "Home"}) {
    SCOPED_TRACE(tapped);
    tap(tapped);
    run(2);
    EXPECT_TRUE(gm().IsRoutineRunning("Night"));
  }
  openScreen();
  EXPECT_TRUE(active("CountdownPill"));
  EXPECT_LT(gm().audio_src->volume(), 0.9f);
  tap("soundman");
  // Together with the 10 seconds above this passes the full minute.
  run(50);
  EXPECT_FALSE(gm().IsRoutineRunning("Night"));
  EXPECT_FALSE(gm().sequencePlaying()) << "its end stops the sequence started meanwhile";
  EXPECT_EQ(gm().audio_src->volume(), 1);
}

TEST_F(SleepTimerTest, TheKeysTypeUpToThreeDigitsAndShowWhatTheyCanDo) {
  tap("ShowTimer");
  EXPECT_FALSE(interactable("DigitErase"));
  EXPECT_FALSE(interactable("TimerOn"));
  EXPECT_FALSE(interactable("TimerOFF")) << "no countdown to switch off";
  // The text goes "0", "4", "45", "456", and the 7 is refused.
  for (const char* key : {"Digit0", "Digit4", "Digit5", "Digit6", "Digit7"}) tap(key);
  EXPECT_EQ(typed().text, "456") << "a leading zero gives way, a fourth digit does not fit";
  EXPECT_FALSE(interactable("Digit1"));
  EXPECT_TRUE(interactable("TimerOn"));
  tap("DigitErase");
  tap("DigitErase");
  EXPECT_EQ(typed().text, "4");
  EXPECT_TRUE(interactable("Digit1"));
  tap("TimerOn");
  EXPECT_EQ(countdown().text, "4:00");
  tap("ShowTimer");
  EXPECT_EQ(typed().text, "") << "each entry starts empty";
  tap("Digit2");
  tap("TimerOn");
  EXPECT_EQ(countdown().text, "2:00") << "a new start replaces the countdown";
  run(1.5f);
  EXPECT_EQ(countdown().text, "1 : 59");
  tap("ShowTimer");
  // A digit is typed and abandoned, to show that closing the panel leaves nothing behind for the
  // next opening.
  tap("Digit7");
  tap("Pn_TimerCardClose");
  tap("ShowTimer");
  EXPECT_EQ(typed().text, "") << "closed without a start, the number is dropped too";
}

TEST_F(SleepTimerTest, ThePanelClosesByItsButtonAndTheBackKey) {
  tap("ShowTimer");
  tap("Pn_TimerCardClose");
  EXPECT_FALSE(active("Pn_Timer"));
  tap("ShowTimer");
  // Back closes just the timer panel: the exit question must not appear and the alphabet screen
  // must stay open.
  world().pressBackKey();
  frames(1);
  EXPECT_FALSE(active("Pn_Timer"));
  EXPECT_FALSE(active("Pn_Exit"));
  EXPECT_TRUE(active("Pn_Start"));
}

}  // namespace
}  // namespace alphabet_test
