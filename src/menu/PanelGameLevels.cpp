#include "menu/PanelGameLevels.h"

#include <algorithm>
#include <cmath>

#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "menu/GameLevelBlock.h"
#include "menu/MenuHandler.h"
#include "menu/SpokenTask.h"
#include "menu/menu_texts.h"

void PanelGameLevels::Awake() {
  if (lockedNote) lockedNote->openLetter = [this](int letterIndex) { openLetter(letterIndex); };
}

void PanelGameLevels::OnEnable() {
  build();
  showFrontierRow();
}

// The games open from the game panel over the grid; the stars earned meanwhile show once it is gone.
void PanelGameLevels::Update() {
  // A locked letter explains itself only to a child still on the catalogue: one who went on meanwhile
  // (to the letter panel, the sticker board) and came back is not met by the note.
  if (IsInvoking("explainLocked") && !onTop()) CancelInvoke("explainLocked");
  if (gameCatalogPanel && gameCatalogPanel->activeInHierarchy()) return;
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i)
    if (starsAt(i) != _stars[i]) {
      build();
      return;
    }
}

int PanelGameLevels::starsAt(int letterIndex) const {
  int sum = 0;
  for (auto& launcher : levelSpawners)
    if (launcher) sum += gameStars::at(launcher->levelKey, letterIndex);
  return sum / kStarsToWin;
}

void PanelGameLevels::build() {
  for (auto& row : _rows)
    if (row) world().Destroy(*row);
  _rows.clear();
  _stars.clear();
  if (!content || !horizontalContainerTemplate || !levelBlockTemplate) return;
  alphabet.assign(ruAlphabet::kLetters.begin(), ruAlphabet::kLetters.end());
  int prev = GameLevelBlock::kCompleteStars;  // the letter before А counts as complete
  engine::GameObject* row = nullptr;
  for (int i = 0; i < static_cast<int>(alphabet.size()); ++i) {
    if (i % kLettersPerRow == 0) {
      row = &world().Instantiate(horizontalContainerTemplate, *content);
      _rows.emplace_back(row);
    }
    auto& cell = world().Instantiate(levelBlockTemplate, *row);
    cell.name += std::to_string(i);  // "LevelBlock12", for the driver and the tests
    int stars = starsAt(i);
    bool open = prev >= GameLevelBlock::kCompleteStars;
    if (auto* block = cell.GetComponent<GameLevelBlock>())
      block->Init(ruAlphabet::toUtf8(alphabet[i]), !open, stars);
    if (auto* button = cell.GetComponent<engine::Button>())
      button->onClick.AddListener([this, i, open] { choose(i, open); });
    _stars.push_back(stars);
    prev = stars;
  }
  // Laid out now, so that the first frame already shows the grid in place.
  for (auto& r : _rows)
    if (auto* layout = r->GetComponent<engine::RowLayout>()) layout->arrange();
  if (auto* layout = content->GetComponent<engine::RowLayout>()) layout->arrange();

  int started = 0;
  for (auto& launcher : levelSpawners)
    if (launcher)
      for (int i = 0; i < ruAlphabet::kCount; ++i)
        if (gameStars::at(launcher->levelKey, i) > 0) ++started;
  if (progressText)
    progressText->text =
        std::to_string(menuTexts::lettersPassed(started)) + "/" + std::to_string(ruAlphabet::kCount);
}

void PanelGameLevels::choose(int letterIndex, bool open) {
  if (open) {
    openLetter(letterIndex);
    return;
  }
  if (source) source->PlayOneShot(lockedSound);
  CancelInvoke("explainLocked");
  float after = lockedSound ? lockedSound->length : 0;
  Invoke("explainLocked", after, [this, letterIndex] { explainLocked(letterIndex); });
}

void PanelGameLevels::openLetter(int letterIndex) {
  // A locked letter tapped just before would explain itself under the letter panel, unseen.
  CancelInvoke("explainLocked");
  if (source) source->PlayOneShot(clickSound);
  if (gameCatalogPanel) gameCatalogPanel->SetActive(true);
  if (menuHandler) menuHandler->SetCurrentLevel(letterIndex);
}

bool PanelGameLevels::onTop() const {
  auto* task = gameObject().GetComponent<SpokenTask>();
  return gameObject().activeInHierarchy() && (!task || SpokenTask::topmost(world()) == task);
}

void PanelGameLevels::explainLocked(int letterIndex) {
  if (lockedNote && onTop()) lockedNote->Show(letterIndex, letterToFinishBefore(letterIndex));
}

// The first letter before it that is not complete: every letter before that one is, so it is open.
int PanelGameLevels::letterToFinishBefore(int letterIndex) const {
  for (int k = 0; k < letterIndex && k < static_cast<int>(_stars.size()); ++k)
    if (_stars[k] < GameLevelBlock::kCompleteStars) return k;
  return std::max(0, letterIndex - 1);
}

// The row of the newest open letter comes into view; with the whole alphabet done, the last row.
void PanelGameLevels::showFrontierRow() {
  if (!scroll || _rows.size() < 2) return;
  int frontier = 0;
  while (frontier < static_cast<int>(_stars.size()) - 1 && _stars[frontier] >= GameLevelBlock::kCompleteStars)
    ++frontier;
  int row = frontier / kLettersPerRow;
  scroll->setVerticalNormalizedPosition(static_cast<float>(row) / static_cast<float>(_rows.size() - 1));
}
