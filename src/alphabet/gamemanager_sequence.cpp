// Sequence play: the letters one after another, twelve to a page, and the page and shuffle buttons.
#include <utility>

#include "alphabet/ButMusic.h"
#include "alphabet/gamemanager.h"
#include "engine/object.h"

namespace {

constexpr int kLastMappedPosition = 71;  // six pages

}  // namespace

void gamemanager::applyPosition() {
  if (i_random > static_cast<int>(questions.size()) - 1) {
    okno = 1;
    i_random = 0;
    vr = 0;
  } else if (i_random >= 0 && i_random <= kLastMappedPosition) {
    okno = i_random / kPageSize + 1;
    vr = i_random % kPageSize;
  }
}

// The grid holds every letter of the list, so slot `vr` of page `okno` is the button of that letter id.
void gamemanager::playSequenceLetter() {
  int id = (okno - 1) * kPageSize + vr;
  if (level_roditel)
    for (auto& child : level_roditel->children()) {
      auto* button = child->destroyed() ? nullptr : child->GetComponent<ButMusic>();
      if (!button || button->ID != id) continue;
      button->PlaySndButton(2);
      break;
    }
  ++i_random;
}

bool gamemanager::sequencePlaying() const {
  return TypePesnia == 2 && bsound &&
         (IsRoutineRunning("PlaySndPesnia2") || IsRoutineRunning("PlaySndPesnia"));
}

void gamemanager::Stop() {
  if (!sequencePlaying()) {
    i_random = kPageSize * bc - kPageSize;
    SndRandom();
    return;
  }
  if (audio_src) audio_src->Pause();
  bsound = false;
  StopRoutine("PlaySndPesnia2");  // a sequence still waiting for its grid goes no further
  if (ID2 >= 0 && ID2 < static_cast<int>(questions.size())) questions[static_cast<size_t>(ID2)].Down = false;
}

void gamemanager::SndRandom() {
  setLooping(false);
  stopPlayback();
  StartRoutine(PlaySndPesnia2(), "PlaySndPesnia2");
  bsound = true;
}

engine::Routine gamemanager::PlaySndPesnia2() {
  TypePesnia = 2;
  if (audio_src) audio_src->Stop();
  applyPosition();
  startBuild();
  co_await gridComplete();
  if (!bsound || TypePesnia != 2) co_return;  // a letter tapped meanwhile ends the sequence
  applyPosition();                            // the list may have changed while the grid was built
  playSequenceLetter();
}

// The next letter waits for a complete grid, whoever started the build; a pause meanwhile holds.
engine::Routine gamemanager::sequenceStep() {
  int before = i_random;
  applyPosition();
  bool wrapped = before > static_cast<int>(questions.size()) - 1;
  if (wrapped || (before >= 0 && before <= kLastMappedPosition && vr == 0)) startBuild();
  co_await gridComplete();
  if (!bsound || TypePesnia != 2) co_return;  // paused, or a letter tapped meanwhile
  applyPosition();
  bc = okno;
  playSequenceLetter();
}

// Paging works in the modes whose lists span pages, on the list of the mode.
void gamemanager::changePage(int step) {
  if (zvukitype == 3 || zvukitype == 5 || zvukitype == 6) return;
  brnd = false;
  int pages = zvukitype == 4 ? 2 : 3;
  bc += step;
  if (bc <= 0) bc = pages;
  if (bc > pages) bc = 1;
  LoadJson(letterType_);
  startBuild();
  PlaySnd("DM-CGS-21");
}

void gamemanager::LeftPesni() { changePage(-1); }

void gamemanager::RightPesni() { changePage(1); }

// The buttons are built anew for the new order, also when a build is running: none keeps an old letter.
// The selected letter stays selected where it has moved to, so that the next tap unselects it.
void gamemanager::Random() {
  for (int i = static_cast<int>(questions.size()) - 1; i >= 1; --i) {
    int j = world().random().Range(0, i);
    std::swap(questions[static_cast<size_t>(i)], questions[static_cast<size_t>(j)]);
    if (ID2 == i || ID2 == j) ID2 = ID2 == i ? j : i;
  }
  startBuild();
}
