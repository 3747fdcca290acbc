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

// A new letter cuts the running one off; a closing celebration it cuts short frees guess-the-sound.
void gamemanager::StartPesnia() {
  StopRoutine("PlaySndPesnia");
  finishzvuk = false;
  StartRoutine(PlaySndPesnia(), "PlaySndPesnia");
}

// The letter's button stops pulsing with it.
void gamemanager::stopLetterPlayback() {
  StopRoutine("PlaySndPesnia");
  finishzvuk = false;
  setSounding(Last.get(), false);
}

// Everything that plays on this screen, but neither the grid build nor the sleep timer.
void gamemanager::stopPlayback() {
  stopLetterPlayback();
  StopRoutine("PlaySndPesnia2");
  StopRoutine("Start_UgadaiZvukIE");
  StopRoutine("Start_UgadaiKartinkuIE");
}

void gamemanager::Stopik() { stopLetterPlayback(); }

engine::Routine gamemanager::PlaySndPesnia() {
  bool letterKnown = ID2 >= 0 && ID2 < static_cast<int>(questions.size());
  if (!buildcat && letterKnown && audio_src) {
    audio_src->setPitch(1);
    const std::string& letter = questions[static_cast<size_t>(ID2)].Question;
    if (zvuki == 1) audio_src->clip = world().resources().LoadClip("Music/" + letter);
    if (zvuki == 2) audio_src->clip = world().resources().LoadClip("Music/" + letter + "0");
    audio_src->Play();
    // The guess is taken before its waits, so that a second tap meanwhile is not judged too.
    int target = !bfirststart && chey_i <= 99 ? chey_i : 100;
    Guess kind = guessKind_;
    bfirststart = false;
    chey_i = 100;
    guessKind_ = Guess::None;
    if (target <= 99) co_await judgeGuess(target, kind);
    co_await engine::WaitSeconds{1};
    setSounding(Last.get(), true);
    co_await engine::WaitUntil{[this] { return !audio_src || !audio_src->isPlaying(); }};
    if (audio_src) audio_src->setPitch(1);
    setSounding(Last.get(), false);
  }
  if (TypePesnia == 2 && audio_src && !audio_src->isPlaying() && bsound) co_await sequenceStep();
}
