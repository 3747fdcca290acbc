// A child at the alphabet screen: thousands of random taps on every control, held presses, the Back key
// and pauses of every length, with the screen's rules checked after each step: besides the rules of
// screen_checks, every tap on a control that looks inactive clicks softly, a letter tapped while the grid
// pours in speaks once the grid is complete, the turtle and the rabbit set the speed the next letters
// play at, the timer's pad opens empty and Back lets go of a held lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "alphabet/ButMusic.h"
#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "alphabet/support/screen_checks.h"
#include "core/ruAlphabet.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace alphabet_test {
namespace {

// Upper limit only: the loop in the test also ends as soon as a step has failed.
constexpr int kSteps = 4000;
// Used when BUKVA_TAP_SEED is not set, so that plain runs repeat the same taps.
constexpr uint32_t kDefaultSeed = 20240611;
// Length of the history printed with a failure; note() drops the oldest entry beyond it.
constexpr size_t kStepsShown = 40;
// Shortest wait, in seconds, after which pause() expects a playing sequence to have brought a new
// letter. Of its three kinds of wait just the longest, 2 to 7 s, can reach this, in about two
// draws out of five.
constexpr float kLongPause = 5;

// Names are drawn evenly, so a repeated name is a weight: soundman stands here three times and is
// tapped three times as often as Home. Controls that are hidden at the moment may be drawn too;
// tapControl() then waits instead.
const char* const kControls[] = {"_ChangeZvuki0",
                                 "_ChangeZvuki1",
                                 "_ChangeZvuki2",
                                 "_ChangeZvuki3",
                                 "_ChangeZvuki4",
                                 "_ChangeZvuki5",
                                 "Start_UgadaiZvuk",
                                 "Start_UgadaiZvuk",
                                 "Start_UgadaiKartinku",
                                 "Start_UgadaiKartinku",
                                 "Random",
                                 "Random",
                                 "LeftPesni",
                                 "RightPesni",
                                 "soundman",
                                 "soundman",
                                 "soundman",
                                 "Bt1",
                                 "Bt2",
                                 "Bt4",
                                 "ShowPesnia",
                                 "ClosePesnia",
                                 "ClickPlivi",
                                 "ButKto",
                                 "GreetingPlay",
                                 "Pn_Help",
                                 "Home",
                                 "ShowTimer",
                                 "Digit1",
                                 "Digit2",
                                 "Digit0",
                                 "Digit5",
                                 "DigitErase",
                                 "TimerOn",
                                 "TimerOFF",
                                 "Pn_TimerCardClose",
                                 "ButLng",
                                 "Language_ru",
                                 "Language_en",
                                 "Language_de",
                                 "PnLngCardClose",
                                 "OnShareClicked",
                                 "ExitRate",
                                 "ConfirmReset",
                                 "ResetNo",
                                 "ResetYes",
                                 "KeepPlaying",
                                 "ExitButton",
                                 "Exit"};

class RandomTapsTest : public AlphabetTest {
 protected:
  void SetUp() override {
    writeCompleteAlphabet(content_.path(),
                          {"gdebukva", "DM-CGS-02", "плохо2", "aplodis", "DM-CGS-21", "why_photo_ru",
                           "why_photo_en", "button2", "Praise/1", "Praise/2"});
    build();
    openScreen();
    const char* fromEnvironment = std::getenv("BUKVA_TAP_SEED");
    // Text that is not a number reads as 0, which is then the seed.
    seed_ =
        fromEnvironment ? static_cast<uint32_t>(std::strtoul(fromEnvironment, nullptr, 10)) : kDefaultSeed;
    // The generator gives the same numbers everywhere for one seed, but the standard leaves the
    // distributions' method to the library. A seed is therefore sure to repeat a run only with the
    // same standard library.
    rng_.seed(seed_);
  }

  // Gives 0 to n - 1, so n must be at least 1. Callers that pick from a list check first that it
  // is not empty.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

  // Call it before the action, so that the entry carries the time the action began and is already
  // there if the action fails.
  void note(const std::string& what) {
    std::ostringstream line;
    line << "t=" << world().time().time << " " << what;
    steps_.push_back(line.str());
    if (steps_.size() > kStepsShown) steps_.pop_front();
  }
  // ADD_FAILURE records the failure but does not leave the function, so failed_ is what ends the
  // loop in the test.
  void fail(const std::string& why) {
    std::ostringstream out;
    out << why << "\nseed " << seed_ << " (BUKVA_TAP_SEED), step " << step_ << "; the last steps:\n";
    for (const auto& s : steps_) out << "  " << s << "\n";
    ADD_FAILURE() << out.str();
    failed_ = true;
  }
  // Reports the first broken rule of a run and stays quiet afterwards, since later ones may just
  // follow from it.
  void expect(bool holds, const std::string& why) {
    if (!holds && !failed_) fail(why);
  }

  // A press and a release at a point, through the real hit test, and one frame. A control that looks
  // inactive clicks softly all the same; a letter that does waits for the grid.
  void tapAt(engine::Vec2 at) {
    engine::Button* button = buttonAt(at);
    bool refused = button && !button->interactable;
    if (auto* music = refused ? button->gameObject().GetComponent<ButMusic>() : nullptr) waitFor(*music);
    size_t clicks = softClicksSoFar();
    world().input().pointerDown(at);
    world().input().pointerUp(at);
    world().step(0.01f);
    if (refused)
      expect(softClicksSoFar() > clicks, button->gameObject().name + " looks inactive and kept silent");
  }
  // The button a tap at the point clicks: the first up from what the hit test reaches.
  engine::Button* buttonAt(engine::Vec2 at) {
    for (auto* hit = world().input().raycast(at); hit; hit = hit->parent())
      if (auto* button = hit->GetComponent<engine::Button>()) return button;
    return nullptr;
  }
  size_t softClicksSoFar() {
    auto clips = clipsOn("music_src2");
    return static_cast<size_t>(std::count(clips.begin(), clips.end(), "Music/DM-CGS-01"));
  }
  bool hits(engine::Vec2 at, const engine::GameObject& object) {
    for (auto* hit = world().input().raycast(at); hit; hit = hit->parent())
      if (hit == &object) return true;
    return false;
  }
  // What the letter channel played, without the praise laid over it.
  std::vector<std::string> letterSounds() {
    std::vector<std::string> out;
    for (const auto& sound : soundsOn("audio_src"))
      if (sound.how == "play") out.push_back(sound.clip);
    return out;
  }
  size_t letterSoundsSoFar() { return letterSounds().size(); }
  void waitFor(ButMusic& letter) {
    const std::string& shown = gm().questions[static_cast<size_t>(letter.ID)].Question;
    waiting_ =
        Waiting{&letter.gameObject(), "Music/" + shown + (gm().zvuki == 2 ? "0" : ""), letterSoundsSoFar()};
  }

  void tapLetter();
  void checkWaitingLetter();
  void checkSpeedButton(const std::string& name, float before);
  void tapControl(const std::string& name);
  void holdLock();
  void setTimer();
  void pause();
  void randomStep();

  // The letter tapped while the grid poured in, which must speak once the grid is complete.
  struct Waiting {
    engine::Ref<engine::GameObject> button;
    std::string sound;
    size_t soundsBefore = 0;
  };
  std::optional<Waiting> waiting_;
  uint32_t seed_ = kDefaultSeed;
  std::mt19937 rng_;
  std::deque<std::string> steps_;
  // A member, not a local of the loop, because fail() prints it.
  int step_ = 0;
  bool failed_ = false;
};

// A tap on a letter of a complete grid speaks it at the chosen speed, unless it sends its picture out; a
// pending guess is judged right exactly when the tapped letter is the one asked for. A letter still
// pouring in waits for the grid.
void RandomTapsTest::tapLetter() {
  auto buttons = letterButtonsOf(gm());
  if (buttons.empty()) return pause();
  engine::GameObject* button = buttons[static_cast<size_t>(below(static_cast<int>(buttons.size())))];
  engine::Vec2 at = button->worldCenter();
  auto* music = button->GetComponent<ButMusic>();
  const QuestionList letter = gm().questions[static_cast<size_t>(music->ID)];
  bool hit = hits(at, *button);
  bool reached = hit && !gm().buildcat;
  bool picture = !ruAlphabet::beginsNoWord(letter.Question) && (music->kart == 1 || music->kart == 2);
  auto guess = gm().pendingGuess();
  int target = gm().chey_i;
  bool speaks = reached && !(letter.Down && picture && guess == gamemanager::Guess::None);
  std::string sound = "Music/" + letter.Question + (gm().zvuki == 2 ? "0" : "");
  note("tap " + button->name + " (" + letter.Question + ")" +
       (reached ? "" : hit ? " pouring in" : " covered"));
  size_t before = letterSoundsSoFar();
  tapAt(at);
  if (!speaks) return;
  auto clips = letterSounds();
  expect(clips.size() == before + 1 && clips.back() == sound,
         button->name + " did not say " + sound + " but " + (clips.empty() ? "nothing" : clips.back()));
  expect(gm().audio_src->pitch() == gm().gspeed, button->name + " does not speak at the speed chosen");
  if (guess == gamemanager::Guess::None) return;
  auto* frame = button->child(1)->GetComponent<engine::Image>();
  engine::Color judged = gm().colorar[music->ID == target ? 3 : 4];
  expect(frame->color == judged, button->name + " was judged against the wrong letter");
}

// Once the grid it waited for is complete, the letter has spoken; it is dropped with its button (a new
// build) and when the screen closes.
void RandomTapsTest::checkWaitingLetter() {
  if (!waiting_ || gm().buildcat) return;
  Waiting w = *waiting_;
  waiting_.reset();
  if (!w.button || w.button->destroyed() || !active("Pn_Start")) return;
  auto sounds = letterSounds();
  bool spoke = std::find(sounds.begin() + static_cast<long>(std::min(w.soundsBefore, sounds.size())),
                         sounds.end(), w.sound) != sounds.end();
  expect(spoke, w.button->name + " was tapped while the grid poured in and never said " + w.sound);
}

// The rabbit makes the letters fast and the turtle slow; pressed again, each gives back normal speed.
void RandomTapsTest::checkSpeedButton(const std::string& name, float before) {
  float expected = name == "Bt1" ? (before == 1.5f ? 1 : 1.5f) : (before < 1 ? 1 : 0.6f);
  expect(gm().gspeed == expected,
         name + " chose the speed " + std::to_string(gm().gspeed) + " after " + std::to_string(before));
}

void RandomTapsTest::tapControl(const std::string& name) {
  engine::GameObject* control = world().Find(name);
  if (!control) return pause();
  engine::Vec2 at = control->worldCenter();
  bool reached = hits(at, *control);
  auto* button = control->GetComponent<engine::Button>();
  reached = reached && (!button || button->interactable);
  note("tap " + name + (reached ? "" : " (covered or inactive)"));
  bool playing = gm().sequencePlaying();
  float speed = gm().gspeed;
  tapAt(at);
  if (!reached) return;
  if (name == "soundman")
    expect(gm().sequencePlaying() != playing,
           playing ? "pause did not stop the sequence" : "play did not start");
  if (name == "Bt1" || name == "Bt2") checkSpeedButton(name, speed);
  if (name == "ShowTimer")
    expect(gm().timer.InputText->GetComponent<engine::Text>()->text.empty(),
           "the timer's pad opens with a number");
}

// Now and then Back comes while the lock is held: it lets go of the lock, and the release changes nothing.
void RandomTapsTest::holdLock() {
  engine::GameObject* lock = world().Find("Lock");
  if (!lock) return pause();
  float held = between(0.3f, 2.2f);
  bool back = below(4) == 0;
  note("hold Lock " + std::to_string(held) + " s" + (back ? ", Back meanwhile" : ""));
  bool pressed = hits(lock->worldCenter(), *lock);
  bool covered = gm().Pn_Block->activeSelf();
  bool exitShown = active("Pn_Exit");
  world().input().pointerDown(lock->worldCenter());
  run(held / 2, 1.0f / 30);
  if (back) {
    world().pressBackKey();
    world().step(0.01f);
  }
  run(held / 2, 1.0f / 30);
  world().input().pointerUp(lock->worldCenter());
  world().step(0.01f);
  if (!back || !pressed) return;
  expect(active("Pn_Exit") == exitShown, "Back during the hold opened or closed the exit panel");
  expect(gm().Pn_Block->activeSelf() == covered, "the release after Back toggled the cover");
}

// A parent sets the sleep timer, mostly to one minute, by the panel's keys (when the screen is unlocked).
void RandomTapsTest::setTimer() {
  tapControl("ShowTimer");
  // The keys type three digits at most, so three erasures empty the field whatever was left in it.
  for (int i = 0; i < 3; ++i) tapControl("DigitErase");
  tapControl("Digit1");
  // One time in three a second digit follows, giving 10 to 19 minutes instead of one.
  if (below(3) == 0) tapControl("Digit" + std::to_string(below(10)));
  tapControl("TimerOn");
}

// A sequence that plays through a long pause keeps bringing letters, unless it loops one.
void RandomTapsTest::pause() {
  // Three lengths are drawn and one is used, so a wait takes up the generator in the same way
  // whichever kind is chosen.
  float kinds[] = {between(0.01f, 0.3f), between(0.3f, 2), between(2, 7)};
  float seconds = kinds[below(3)];
  note("wait " + std::to_string(seconds) + " s");
  bool playing = gm().sequencePlaying();
  size_t before = letterSoundsSoFar();
  // Long waits take coarser frames to keep the run quick: 7 s is about 210 frames instead of 700.
  run(seconds, seconds > 1 ? 1.0f / 30 : 0.01f);
  // The sequence must be playing both before and after the wait, since the sleep timer may end it
  // in between.
  if (seconds >= kLongPause && playing && gm().sequencePlaying() && !gm().audio_src->loop())
    expect(letterSoundsSoFar() > before, "the sequence stopped bringing letters");
}

void RandomTapsTest::randomStep() {
  // Out of 100 rolls: 30 letters, 40 controls, 3 holds of the lock, 3 Back keys, 3 bubbles, 5
  // random points, 4 timers, 2 openings of the alphabet and 10 waits. A new kind of step has to
  // take its share from these bounds.
  int roll = below(100);
  if (roll < 30) return tapLetter();
  if (roll < 70) return tapControl(kControls[below(std::size(kControls))]);
  if (roll < 73) return holdLock();
  if (roll < 76) {
    note("Back key");
    world().pressBackKey();
    return world().step(0.01f);
  }
  if (roll < 79) {
    auto bubbles = world().FindGameObjectsWithTag("Finish");
    if (bubbles.empty()) return pause();
    note("tap a bubble");
    return tapAt(bubbles[static_cast<size_t>(below(static_cast<int>(bubbles.size())))]->worldCenter());
  }
  if (roll < 84) {
    // The whole canvas of 1920 by 1080, measured from its centre.
    engine::Vec2 at{between(-960, 960), between(-540, 540)};
    note("tap at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    return tapAt(at);
  }
  if (roll < 88) return setTimer();
  // Brings the child back after Home or the Back key has closed the alphabet. If it is open, the
  // roll falls through to a wait.
  if (roll < 90 && !active("Pn_Start")) {
    note("open the alphabet");
    gm().StartGame();
    return world().step(0.01f);
  }
  pause();
}

TEST_F(RandomTapsTest, EveryRuleHoldsAfterThousandsOfRandomTapsAndPauses) {
  for (step_ = 1; step_ <= kSteps && !failed_; ++step_) {
    randomStep();
    checkWaitingLetter();
    auto faults = screenFaults(world(), gm());
    if (!faults.empty() && !failed_) {
      std::string all;
      for (const auto& f : faults) all += f + "\n";
      fail(all);
    }
  }
}

}  // namespace
}  // namespace alphabet_test
