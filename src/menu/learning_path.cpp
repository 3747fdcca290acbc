// The learning path: the frontier letter, the current letter and the game panel that shows it.
#include <algorithm>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "menu/GuideVoice.h"
#include "menu/MenuHandler.h"
#include "menu/menu_texts.h"

namespace {
constexpr int kLastLetter = ruAlphabet::kCount - 1;
constexpr engine::Color kVowelColor{1, 0.0441f, 0.3012f, 1};
// Cyan (0, 0.79, 1) stood out from the white card by 1.9:1 only; this is the nearest cyan that a large
// letter can be read in (3:1).
constexpr engine::Color kConsonantColor{0.02f, 0.61f, 0.77f, 1};

// The letter the game panel shows for a frontier: past Я (the whole alphabet done) it stays on Я.
int shownLetter(int frontier) { return std::min(frontier, kLastLetter); }

}  // namespace

int MenuHandler::storedStars(const LevelLauncher& launcher, int letterIndex) const {
  return gameStars::at(launcher.levelKey, letterIndex);
}

// Each game's frontier is the letter after the last one it has won; the path stands at the lowest of them.
void MenuHandler::SetProgressTxt() {
  int frontier = lvlSpawner.empty() ? 0 : ruAlphabet::kCount;
  for (auto& launcher : lvlSpawner) {
    int won = -1;
    if (launcher)
      for (int i = 0; i < ruAlphabet::kCount; ++i)
        if (storedStars(*launcher, i) == kStarsToWin) won = i;
    frontier = std::min(frontier, won + 1);
  }
  showStarBalance();
  showProgress();
  SetCurrentWord(frontier);
}

void MenuHandler::showProgress() {
  int passed = 0;
  for (auto& launcher : lvlSpawner)
    if (launcher)
      for (int i = 0; i < ruAlphabet::kCount; ++i) passed += storedStars(*launcher, i) > 0;
  setText(progress, menuTexts::progressLine(passed, launcherCount()));
  if (mainMenuProgressText) {
    if (auto* card = mainMenuProgressText->gameObject().parent()) card->SetActive(passed > 0);
    if (passed > 0) mainMenuProgressText->text = menuTexts::summary(passed, launcherCount());
  }
}

void MenuHandler::SetCurrentWord(int newFrontier) {
  _starLeftCount = kStarsToWin * launcherCount();
  CurrentLevelIndex = std::clamp(PrefsStore::GetInt(PrefsKeys::CurrentLevel), 0, kLastLetter);
  RefreshData(CurrentLevelIndex);
  if (newFrontier >= _lastLevelIndex) {
    CurrentLevelIndex = shownLetter(_lastLevelIndex);
    PrefsStore::SetVariable(PrefsKeys::CurrentLevel, CurrentLevelIndex);
  }
  _lastLevelIndex = newFrontier;
  if (PrefsStore::GetInt(PrefsKeys::PassGameCount) > 3 || CurrentLevelIndex == 0) {
    CurrentLevelIndex = shownLetter(_lastLevelIndex);
    PrefsStore::SetVariable(PrefsKeys::CurrentLevel, CurrentLevelIndex);
  }
  celebrateNewLetter();
  setText(currentWord2, menuTexts::frontierCaption(_lastLevelIndex));
  setText(currentWord, menuTexts::letterAt(CurrentLevelIndex));
  if (_lastLevelIndex > 0) PrefsStore::SetVariable(PrefsKeys::FirstLetterPassed, 1);
  OpenLevel();
  RefreshData(CurrentLevelIndex);
}

// Each newly opened letter gets one confetti turn, and only while the game panel or the catalogue is up.
void MenuHandler::celebrateNewLetter() {
  std::string key = "Letter" + menuTexts::letterAt(CurrentLevelIndex);
  auto& store = engine::PlayerPrefs::store();
  if (store.HasKey(key) || CurrentLevelIndex == 0) return;
  bool onScreen =
      (pnGame && pnGame->activeInHierarchy()) || (pnGameLevels && pnGameLevels->activeInHierarchy());
  if (onScreen) {
    if (pnConfetti) pnConfetti->Play();
    if (newLetterBanner) newLetterBanner->Show(CurrentLevelIndex);
    int seen = store.GetInt("ProgressToReview");
    if (seen <= 1) store.SetInt("ProgressToReview", seen + 1);
  }
  PrefsStore::SetVariable(key, 0);
}

void MenuHandler::OpenLevel() {
  if (_nextLevelButton) _nextLevelButton->onClick.RemoveAllListeners();
  if (_prefLevelButton) _prefLevelButton->onClick.RemoveAllListeners();
  setText(leftText, menuTexts::letterAt(CurrentLevelIndex == 0 ? 0 : CurrentLevelIndex - 1));
  setText(rightText, menuTexts::letterAt(CurrentLevelIndex + 1));
  if (_nextLevelButton) _nextLevelButton->onClick.AddListener([this] { nextLetter(); });
  if (_prefLevelButton) _prefLevelButton->onClick.AddListener([this] { previousLetter(); });
}

void MenuHandler::showLetter(int index) {
  _currentLetter = ruAlphabet::at(index);
  setText(currentWord, menuTexts::letterAt(index));
  setText(rightText, menuTexts::letterAt(index + 1));
}

void MenuHandler::nextLetter() {
  if (CurrentLevelIndex >= kLastLetter) return;
  setText(leftText, menuTexts::letterAt(CurrentLevelIndex));
  ++CurrentLevelIndex;
  showLetter(CurrentLevelIndex);
  playLetterSound(_currentLetter);
  RefreshData(CurrentLevelIndex);
  sayLetterPanel();
}

void MenuHandler::previousLetter() {
  if (CurrentLevelIndex <= 0) {
    setText(leftText, "");
  } else {
    --CurrentLevelIndex;
    setText(leftText, menuTexts::letterAt(CurrentLevelIndex == 0 ? 0 : CurrentLevelIndex - 1));
  }
  showLetter(CurrentLevelIndex);
  playLetterSound(_currentLetter);
  RefreshData(CurrentLevelIndex);
  sayLetterPanel();
}

void MenuHandler::SetCurrentLevel(int level) {
  if (!ruAlphabet::inRange(level)) {
    engine::logError("MenuHandler.SetCurrentLevel: no letter " + std::to_string(level) + " (0 to 32)");
    return;
  }
  selectLetter(level);
  playLetterSound(_currentLetter);
  RefreshData(CurrentLevelIndex);
}

void MenuHandler::selectLetter(int level) {
  CurrentLevelIndex = level;
  showLetter(level);
  setText(leftText, level == 0 ? "" : menuTexts::letterAt(level - 1));
}

// A game left with the Back key: its letter's game panel again, showing the stars earned meanwhile.
void MenuHandler::ShowLetterPanel(int letterIndex) {
  showStarBalance();
  selectLetter(ruAlphabet::inRange(letterIndex) ? letterIndex : CurrentLevelIndex);
  RefreshData(CurrentLevelIndex);
  if (pnGame) pnGame->SetActive(true);
  sayLetterPanel();
}

void MenuHandler::RefreshData(int currentWordIndex) {
  if (_nextLevelButton) {
    _nextLevelButton->interactable = CurrentLevelIndex < _lastLevelIndex && CurrentLevelIndex < kLastLetter;
    _nextLevelButton->gameObject().SetActive(CurrentLevelIndex < kLastLetter);  // no letter after Я
  }
  if (_prefLevelButton) _prefLevelButton->interactable = CurrentLevelIndex > 0;
  if (currentWord)
    currentWord->color = ruAlphabet::isVowel(currentWord->text) ? kVowelColor : kConsonantColor;
  _starLeftCount = kStarsToWin * launcherCount();
  PrefsStore::SetVariable(PrefsKeys::CurrentLevel, CurrentLevelIndex);
  _currentLetter = ruAlphabet::at(currentWordIndex);
  showGamesLeft();
  bindLaunchers(currentWordIndex);
}

void MenuHandler::showGamesLeft() {
  if (CurrentLevelIndex < _lastLevelIndex) {
    setText(wordProgressTxt, menuTexts::kAllGamesPassed);
    return;
  }
  for (auto& launcher : lvlSpawner)
    if (launcher) _starLeftCount -= storedStars(*launcher, CurrentLevelIndex);
  setText(wordProgressTxt, menuTexts::gamesLeftLine(gamesLeftAt(CurrentLevelIndex), _lastLevelIndex));
}

// The games still short of the stars that pass them, not the missing stars / 3.
int MenuHandler::gamesLeftAt(int letterIndex) const {
  int gamesLeft = 0;
  for (auto& launcher : lvlSpawner)
    if (launcher && storedStars(*launcher, letterIndex) < kStarsToWin) ++gamesLeft;
  return gamesLeft;
}

std::vector<std::string> MenuHandler::letterPanelTask() const {
  using menuTexts::saySound;
  std::vector<std::string> said{saySound("letter_is", CurrentLevelIndex)};
  int gamesLeft = gamesLeftAt(CurrentLevelIndex);
  if (!ruAlphabet::inRange(_lastLevelIndex))
    said.push_back(saySound("alphabet_passed"));
  else if (CurrentLevelIndex < _lastLevelIndex || gamesLeft == 0)
    said.push_back(saySound("all_games_passed"));
  else if (ruAlphabet::inRange(_lastLevelIndex + 1))
    said.push_back(saySound("games_left", gamesLeft, _lastLevelIndex + 1));
  else
    said.push_back(saySound("games_left_alphabet") + "/" + std::to_string(gamesLeft));
  said.push_back(saySound("choose_game"));
  return said;
}

// The game panel says its task again once the letter it shows has changed.
void MenuHandler::sayLetterPanel() {
  auto* task = pnGame ? pnGame->GetComponent<SpokenTask>() : nullptr;
  if (task && pnGame->activeInHierarchy() && GuideVoice::Instance)
    GuideVoice::Instance->Say(task->clips(), task);
}

// A tap on the arrow that cannot be pressed: before А there is nothing, and the letter after the
// frontier opens once every game of the frontier letter is passed.
void MenuHandler::explainRefusedStep(bool next) {
  if (!GuideVoice::Instance) return;
  if (next)
    GuideVoice::Instance->Say({menuTexts::saySound("letter_locked", std::min(_lastLevelIndex, kLastLetter))});
  else
    GuideVoice::Instance->Say({menuTexts::saySound("first_letter")});
}

// The game panel shows the same star figure as the kid games: the balance they spend. (A sum of the
// stored stars disagreed with it: it counts the stars of games not yet won, but neither a game won
// again nor the stars spent.)
void MenuHandler::showStarBalance() {
  setText(starsText,
          std::to_string(PrefsStore::GetIntInRange(PrefsKeys::AllStarCount, 0, storedRange::kMostCount)));
}

// Every play button opens its game at this letter; a game already won here shows its mark.
void MenuHandler::bindLaunchers(int currentWordIndex) {
  int letterIndex = ruAlphabet::indexOf(_currentLetter);
  // The path's games keep a star count at every letter shown; a game beside the path stores only what it wins.
  for (auto& launcher : lvlSpawner)
    if (launcher) gameStars::keepCount(launcher->levelKey, currentWordIndex);
  std::vector<engine::Ref<LevelLauncher>> all = lvlSpawner;
  all.insert(all.end(), sideSpawners.begin(), sideSpawners.end());
  for (auto& launcher : all) {
    if (!launcher) continue;
    if (auto* play = launcher->PlayGame.get()) {
      play->onClick.RemoveAllListeners();
      engine::Ref<LevelLauncher> target = launcher;
      play->onClick.AddListener([target, currentWordIndex] {
        if (target) target->LvlClicked(currentWordIndex);
      });
    }
    if (launcher->PassGameImage)
      launcher->PassGameImage->SetActive(letterIndex < gameStars::lettersWon(launcher->levelKey));
    setText(launcher->lastOpenLetter, ruAlphabet::toUtf8(_currentLetter));
  }
}

void MenuHandler::RemoveStars() {
  int balance =
      PrefsStore::GetIntInRange(PrefsKeys::AllStarCount, 0, storedRange::kMostCount) - kidsGamesPrice;
  PrefsStore::SetVariable(PrefsKeys::AllStarCount, balance);
  setText(allStarCount, std::to_string(balance));
  setText(allStarCount2, std::to_string(balance));
}

void MenuHandler::LoadKidGame(engine::GameObject* panel) {
  if (PrefsStore::GetIntInRange(PrefsKeys::AllStarCount, 0, storedRange::kMostCount) - kidsGamesPrice < 0) {
    if (starInfo) starInfo->SetActive(true);
  } else if (panel) {
    panel->SetActive(true);
  }
}
