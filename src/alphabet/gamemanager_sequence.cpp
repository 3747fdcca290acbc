// Sequence play: the letters one after another, twelve to a page, and the page and shuffle buttons.
#include <utility>

#include "alphabet/ButMusic.h"
#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace {

constexpr int kPageSize = 12;
constexpr int kLastMappedPosition = 71;  // six pages

void showSprite(engine::GameObject* object, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                size_t index) {
  auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
  if (image && index < sprites.size()) image->sprite = sprites[index];
}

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

void gamemanager::Stop() {
  if (!bsound) {
    i_random = kPageSize * bc - kPageSize;
    showSprite(soundman.get(), buttonSprites, 6);
    SndRandom();
    return;
  }
  if (audio_src) audio_src->Pause();
  bsound = false;
  showSprite(soundman.get(), buttonSprites, 7);
  if (ID2 >= 0 && ID2 < static_cast<int>(questions.size())) questions[static_cast<size_t>(ID2)].Down = false;
}

void gamemanager::SndRandom() {
  resetSpeedButtons();
  setLooping(false);
  StopAllRoutines();
  StartRoutine(PlaySndPesnia2(), "PlaySndPesnia2");
  bsound = true;
}

engine::Routine gamemanager::PlaySndPesnia2() {
  TypePesnia = 2;
  resetSpeedButtons();
  if (audio_src) {
    audio_src->setPitch(1);
    audio_src->Stop();
  }
  applyPosition();
  co_await startBuild();
  playSequenceLetter();
}

engine::Routine gamemanager::sequenceStep() {
  int before = i_random;
  applyPosition();
  bool wrapped = before > static_cast<int>(questions.size()) - 1;
  if (wrapped || (before >= 0 && before <= kLastMappedPosition && vr == 0)) co_await startBuild();
  bc = okno;
  playSequenceLetter();
}

// Paging works in the modes whose lists span pages; the page reloads the list of all letters.
void gamemanager::changePage(int step) {
  if (zvukitype == 3 || zvukitype == 5 || zvukitype == 6) return;
  brnd = false;
  int pages = zvukitype == 4 ? 2 : 3;
  bc += step;
  if (bc <= 0) bc = pages;
  if (bc > pages) bc = 1;
  if (!buildcat) {
    LoadJson(0);
    startBuild();
  }
  PlaySnd("DM-CGS-21");
}

void gamemanager::LeftPesni() { changePage(-1); }

void gamemanager::RightPesni() { changePage(1); }

void gamemanager::Random() {
  for (int i = static_cast<int>(questions.size()) - 1; i >= 1; --i)
    std::swap(questions[static_cast<size_t>(i)],
              questions[static_cast<size_t>(world().random().Range(0, i))]);
  if (!buildcat) startBuild();
}

void gamemanager::Stopik() { StopRoutine("PlaySndPesnia"); }
