// The letter playback routine that every letter start runs, and the stops of what plays.
#include "alphabet/gamemanager.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/resources.h"

namespace {

void setSounding(engine::GameObject* button, bool on) {
  if (!button) return;
  if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetBool("an", on);
}

}  // namespace

// A new letter cuts the running one off; the judging of an answer and a celebration go on.
void gamemanager::StartPesnia() {
  StopRoutine("PlaySndPesnia");
  StartRoutine(PlaySndPesnia(), "PlaySndPesnia");
}

// The letter's button stops pulsing with it.
void gamemanager::stopLetterPlayback() {
  StopRoutine("PlaySndPesnia");
  setSounding(Last.get(), false);
}

// Everything that plays on this screen, but neither the grid build nor the sleep timer.
void gamemanager::stopPlayback() {
  stopLetterPlayback();
  stopJudging();
  StopRoutine("PlaySndPesnia2");
  StopRoutine("Start_UgadaiZvukIE");
  StopRoutine("Start_UgadaiKartinkuIE");
}

void gamemanager::Stopik() { stopLetterPlayback(); }

engine::Routine gamemanager::PlaySndPesnia() {
  bool letterKnown = ID2 >= 0 && ID2 < static_cast<int>(questions.size());
  if (!buildcat && letterKnown && audio_src) {
    audio_src->setPitch(gspeed);
    showSpeed();
    const std::string& letter = questions[static_cast<size_t>(ID2)].Question;
    if (zvuki == 1) audio_src->clip = world().resources().LoadClip("Music/" + letter);
    if (zvuki == 2) audio_src->clip = world().resources().LoadClip("Music/" + letter + "0");
    audio_src->Play();
    // Only the child's taps answer: the letters of a sequence are no answer.
    if (TypePesnia != 2 && !bfirststart) judgeGuess();
    bfirststart = false;
    co_await engine::WaitSeconds{1};
    setSounding(Last.get(), true);
    engine::WaitUntil soundEnds{[this] { return !audio_src || !audio_src->isPlaying(); }};
    co_await soundEnds;
    if (audio_src) audio_src->setPitch(1);
    setSounding(Last.get(), false);
  }
  if (TypePesnia == 2 && audio_src && !audio_src->isPlaying() && bsound) co_await sequenceStep();
}
