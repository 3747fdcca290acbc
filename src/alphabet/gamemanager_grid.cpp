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

engine::RoutineHandle gamemanager::startBuild() {
  return StartRoutine(BuildTableCharacters(), "BuildTableCharacters");
}

void gamemanager::OpenFullAlphabet() { startBuild(); }

void gamemanager::CloseBuildTableCharacters() { StopAllRoutines(); }

void gamemanager::RndColor() {
  brnd = true;
  StopAllRoutines();
  startBuild();
}

void gamemanager::RndFonts() { RndColor(); }

void gamemanager::setBuildControlsInteractable(bool interactable) {
  for (auto& button : _ChangeZvuki)
    if (button) button->interactable = interactable;
  if (ButKto) ButKto->interactable = interactable;
}

void gamemanager::showBackground() {
  if (_backGroundIndex == 10) _backGroundIndex = 8;
  auto index = static_cast<size_t>(_backGroundIndex);
  auto sprite = index < buttonSprites.size() ? buttonSprites[index] : nullptr;
  for (auto* bg : {mybg.get(), mybgFullAlphabet.get()})
    if (auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
  ++_backGroundIndex;
}

engine::Routine gamemanager::BuildTableCharacters() {
  setBuildControlsInteractable(false);
  if (FullAlphabet) FullAlphabet->SetActive(true);
  buildcat = true;
  showBackground();
  destroyLetterButtons();
  if (auto* layout = FullAlphabetGrid ? FullAlphabetGrid->GetComponent<engine::GridLayout>() : nullptr)
    layout->reserve = std::min(kMaxButtons, static_cast<int>(questions.size()));
  for (int i = 0; i < kMaxButtons; ++i) {
    if (i < static_cast<int>(questions.size()) && FullAlphabetGrid && template_cat) {
      buildLetterButton(i);
      co_await engine::WaitSeconds{kButtonInterval};
      if (startnew || brnd) PlaySnd2("PLAY");
    }
    if (i == kMaxButtons - 1) setBuildControlsInteractable(true);
  }
  buildcat = false;
  chey_i = 101;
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
  if (auto* music = button.GetComponent<ButMusic>()) music->ID = id;
  button.tag = "Player";
  button.name = "Level" + std::to_string(id);
  if (q.scrit) button.SetActive(false);
}
