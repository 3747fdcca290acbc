// The grid of letter buttons, built anew one button every 0.07 s.
#include <algorithm>

#include "alphabet/ButMusic.h"
#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace {

constexpr int kMaxButtons = 33;
constexpr float kButtonInterval = 0.07f;

template <class T>
T* component(engine::GameObject& object, int child) {
  auto* c = object.child(child);
  return c ? c->GetComponent<T>() : nullptr;
}

}  // namespace

// The one writer of the grid: a fresh build replaces a running one, so there is never more than one.
void gamemanager::startBuild() {
  StopRoutine("BuildTableCharacters");
  StartRoutine(BuildTableCharacters(), "BuildTableCharacters");
}

// The rest of the running build's buttons at once, silently; a letter waiting for it keeps quiet too.
void gamemanager::finishBuild() {
  if (!IsRoutineRunning("BuildTableCharacters")) return;
  StopRoutine("BuildTableCharacters");
  waitingLetter_ = nullptr;
  int count = buttonCount();
  while (buildIndex_ < count) buildLetterButton(buildIndex_++);
  endBuild();
}

int gamemanager::buttonCount() const {
  return FullAlphabetGrid && template_cat ? std::min(kMaxButtons, static_cast<int>(questions.size())) : 0;
}

engine::WaitUntil gamemanager::gridComplete() {
  return engine::WaitUntil{[this] { return !buildcat; }};
}

void gamemanager::OpenFullAlphabet() { startBuild(); }

void gamemanager::CloseBuildTableCharacters() {
  stopPlayback();
  finishBuild();
}

void gamemanager::RndColor() {
  brnd = true;
  stopPlayback();
  startBuild();
}

void gamemanager::RndFonts() { RndColor(); }

void gamemanager::setBuildControlsInteractable(bool interactable) {
  for (auto& button : _ChangeZvuki)
    if (button) button->interactable = interactable;
  if (ButKto) ButKto->interactable = interactable;
}

// The letters look inactive while they pour in: a tap then could not make them speak.
void gamemanager::setLettersInteractable(bool interactable) {
  if (!FullAlphabetGrid) return;
  for (auto& child : FullAlphabetGrid->children())
    if (auto* button = child->destroyed() ? nullptr : child->GetComponent<engine::Button>())
      button->interactable = interactable;
}

void gamemanager::showBackground() {
  if (_backGroundIndex == 10) _backGroundIndex = 8;
  auto index = static_cast<size_t>(_backGroundIndex);
  auto sprite = index < buttonSprites.size() ? buttonSprites[index] : nullptr;
  for (auto* bg : {mybg.get(), mybgFullAlphabet.get()})
    if (auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
  ++_backGroundIndex;
}

// The bubbles and a pending guess go with the grid they came from: their letter may be gone.
void gamemanager::beginBuild() {
  setBuildControlsInteractable(false);
  if (FullAlphabet) FullAlphabet->SetActive(true);
  buildcat = true;
  chey_i = 101;
  showBackground();
  waitingLetter_ = nullptr;
  destroyLetterButtons();
  destroyBubbles();
  if (auto* layout = FullAlphabetGrid ? FullAlphabetGrid->GetComponent<engine::GridLayout>() : nullptr)
    layout->reserve = buttonCount();
}

void gamemanager::endBuild() {
  setBuildControlsInteractable(true);
  setLettersInteractable(true);
  buildcat = false;
  chey_i = 101;
}

engine::Routine gamemanager::BuildTableCharacters() {
  beginBuild();
  int count = buttonCount();
  for (buildIndex_ = 0; buildIndex_ < count;) {
    buildLetterButton(buildIndex_++);
    co_await engine::WaitSeconds{kButtonInterval};
    if (startnew || brnd) PlaySnd2("PLAY");
  }
  endBuild();
  playWaitingLetter();
}

void gamemanager::playWhenBuilt(engine::GameObject& button, int typepesnia) {
  RefusedTap();
  if (!buildcat) return;
  waitingLetter_ = &button;
  waitingType_ = typepesnia;
}

void gamemanager::playWaitingLetter() {
  engine::GameObject* button = waitingLetter_.get();
  waitingLetter_ = nullptr;
  auto* music = button && !button->destroyed() ? button->GetComponent<ButMusic>() : nullptr;
  if (music) music->PlaySndButton(waitingType_);
}

// Hidden ones too: a build while the screen is closed must not leave the old buttons behind.
void gamemanager::destroyLetterButtons() {
  if (!FullAlphabetGrid) return;
  for (auto& child : FullAlphabetGrid->children())
    if (child->tag == "Player") world().Destroy(*child);
}

void gamemanager::buildLetterButton(int id) {
  auto& button = world().Instantiate(template_cat, *FullAlphabetGrid);
  test = &button;
  QuestionList& q = questions[static_cast<size_t>(id)];
  auto* grid = FullAlphabetGrid->GetComponent<engine::GridLayout>();
  engine::Vec2 cell = grid ? grid->cellSize : button.rect.size;
  if (auto* picture = button.child(0)) picture->rect.size = cell;
  if (auto* frame = button.child(1)) frame->rect.size = cell + engine::Vec2{20, 20};
  if (auto* letter = component<engine::Text>(button, 2)) {
    letter->text = q.Question;
    auto colour = [&](size_t i) { return i < colorar.size() ? colorar[i] : letter->color; };
    if (zvuki == 1) letter->color = colour(0);
    if (zvuki == 2) letter->color = colour(2);
    if (ruAlphabet::isVowel(q.Question)) letter->color = colour(4);
    if (static_cast<size_t>(fid) < fontsar.size()) letter->font = fontsar[static_cast<size_t>(fid)];
  }
  if (q.Down) {
    q.Down = false;
    Last = &button;
  }
  if (auto* music = button.GetComponent<ButMusic>()) {
    music->ID = id;
    music->grid = this;
  }
  if (auto* tap = button.GetComponent<engine::Button>()) tap->interactable = false;
  button.tag = "Player";
  button.name = "Level" + std::to_string(id);
  if (q.scrit) button.SetActive(false);
}
