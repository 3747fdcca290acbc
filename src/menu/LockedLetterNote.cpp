#include "menu/LockedLetterNote.h"

#include <algorithm>

#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/world.h"
#include "menu/menu_texts.h"

namespace {
int starsOf(const LevelLauncher& launcher, int letterIndex) {
  return gameStars::at(launcher.levelKey, letterIndex);
}
}  // namespace

void LockedLetterNote::Awake() {
  if (finishButton)
    finishButton->onClick.AddListener([this] {
      // Hiding the note leads to OnDisable, which stops its speech before the letter opens.
      gameObject().SetActive(false);
      if (openLetter) openLetter(_finishIndex);
    });
}

void LockedLetterNote::OnDisable() {
  if (source) source->Stop();
}

void LockedLetterNote::Show(int lockedIndex, int finishIndex) {
  if (!ruAlphabet::inRange(lockedIndex) || !ruAlphabet::inRange(finishIndex)) return;
  _finishIndex = finishIndex;
  if (finishLetter) finishLetter->text = ruAlphabet::toUtf8(ruAlphabet::at(finishIndex));
  // The letter tapped may lie further on: finishing this one opens only the next.
  if (opensLetter) opensLetter->text = ruAlphabet::toUtf8(ruAlphabet::at(std::min(finishIndex + 1, lockedIndex)));
  for (size_t g = 0; g < launchers.size() && g < gamePassedMarks.size(); ++g)
    if (launchers[g] && gamePassedMarks[g])
      gamePassedMarks[g]->SetActive(starsOf(*launchers[g], finishIndex) >= kStarsToWin);
  gameObject().SetActive(true);
  StopRoutine("Explain");
  StartRoutine(Explain(finishIndex), "Explain");
}

int LockedLetterNote::firstGameToPlay(int letterIndex) const {
  for (size_t g = 0; g < launchers.size(); ++g)
    if (launchers[g] && starsOf(*launchers[g], letterIndex) < kStarsToWin) return static_cast<int>(g);
  return -1;
}

std::vector<std::string> LockedLetterNote::explanation() const {
  if (!lockedClip) return {};
  return {lockedClip(_finishIndex)};
}

// "This letter is still closed: first pass every game with бэ", then "Find all the letters бэ": the
// game still to play at that letter, which names the letter as that game does.
engine::Routine LockedLetterNote::Explain(int finishIndex) {
  if (!source) co_return;
  source->Stop();
  if (lockedClip) {
    source->clip = world().resources().LoadClip(lockedClip(finishIndex));
    source->Play();
    co_await engine::WaitSeconds{source->clip ? source->clip->length : 0};
  }
  int game = firstGameToPlay(finishIndex);
  if (game < 0 || game >= static_cast<int>(gameTasks.size())) co_return;
  source->clip = world().resources().LoadClip(menuTexts::saySound(gameTasks[game], finishIndex));
  source->Play();
}
