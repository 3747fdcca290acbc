/*
 * Runs a picture-card quiz for one letter as a chain of timed steps. Enabling the component resets
 * the game and starts a setup, which waits and then deals one right card and several wrong ones,
 * each with its own tap handler. A right tap earns a star and, unless that wins, schedules the
 * next word; a wrong tap schedules a setup with the word unchanged. Speech runs beside this in a
 * routine of its own, which the next answer stops by name. `_currentWord` and `_activation` tie
 * the steps together: the first picks the word to deal, the second tells a waiting setup that its
 * game is over.
 */
#include "games/words/FindWordManager.h"

#include <algorithm>
#include <numeric>

#include "core/PathGames.h"
#include "core/PrefsStore.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "games/answer_record.h"
#include "games/clip_length.h"
#include "games/earned_star.h"
#include "games/words/word_letters.h"
#include "menu/LetterSound.h"
#include "menu/MenuHandler.h"
#include "menu/menu_texts.h"

namespace {
constexpr const PathGame& kFindWordGame = pathGame(PathGameId::FindWord);
constexpr float kFindWordNextRoundSeconds = 2;
constexpr float kWrongSpeechDelay = 0.5f;
constexpr float kWrongSetupSeconds = 1;
constexpr const char* kTaskPhrase = "task_find_word";  // "Найди слово на букву бэ.", per letter

// The words of a level that a wrong card may show: all but the last, and none of the asked letter's
// (`contains`: its word rule).
std::vector<int> wrongCardWords(const Level& level, char16_t asked, bool contains) {
  std::vector<int> usable;
  int count = static_cast<int>(level.words.size());
  // A level with a single word still offers it: 4 words give indices 0 to 2, 1 word gives index 0,
  // and none gives nothing. The sprite check matters because showCard indexes the pictures without
  // one.
  for (int w = 0; w < std::max(1, count - 1) && w < count; ++w)
    if (w < static_cast<int>(level.sprites.size()) && !wordLetters::isWordOf(level.words[w], asked, contains))
      usable.push_back(w);
  return usable;
}
}  // namespace

// The counter goes up before StartGame, so that the setup started there remembers the new value
// and one left from an earlier opening no longer matches.
void FindWordManager::OnEnable() {
  loadLevelsOnce(_settings.levels, world().resources());
  ++_activation;
  _currentWord = 0;
  // The panel opens again without a reload of the scene: nothing of an earlier game stays.
  _lvlPassed = false;
  resetStars();
  MenuHandler::ClearMenuPrefKey();
  PrefsStore::SetVariable(kFindWordGame.handOverKey, 1);
  StartGame();
}

// Two kinds of waiting are ended here: the new count stops a setup in its delay, and CancelInvoke
// drops the one a wrong tap has scheduled.
void FindWordManager::OnDisable() {
  ++_activation;
  CancelInvoke();
}

void FindWordManager::StartGame() {
  _currentStarCount = 0;
  hideCards();
  SetWords();
}

engine::Task FindWordManager::SetWords() {
  _canClick = true;
  for (auto& button : buttons) {
    if (!button) continue;
    // Handlers are added anew with each deal; without this a card would also answer for the word
    // it showed last round.
    button->onClick.RemoveAllListeners();
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color = normalColor;
  }
  int index = PrefsStore::GetInt(kFindWordGame.letterKey, 0);
  if (index < 0 || index >= static_cast<int>(_settings.levels.size())) {
    engine::logError("find the word: no level " + std::to_string(index) + " in the level data (" +
                     std::to_string(_settings.levels.size()) + " levels)");
    co_return;
  }
  _currentLevel = _settings.levels[index];
  _currentLvlIndex = index;
  if (findLetter) findLetter->text = _currentLevel.word;

  // The component may be destroyed during the wait, so `self` is tested before any member is
  // touched again, and the count is kept in a local to compare with.
  engine::Ref<FindWordManager> self(this);
  int activation = _activation;
  co_await engine::Delay{world(), static_cast<int>(_timeDelay * 1000)};
  // Not tied to the panel: the game may be gone, closed or opened anew meanwhile.
  if (!self || !self->isActiveAndEnabled() || self->_activation != activation) co_return;
  // Looked up before this round's cards exist, so the star about to be earned cannot affect it.
  // Once true it stays so until the panel is opened again, and winGame receives it.
  if (gameStars::won(kFindWordGame.starPrefix, _currentLvlIndex)) _lvlPassed = true;
  dealCards();
}

void FindWordManager::dealCards() {
  int count = static_cast<int>(buttons.size());
  // Buttons, texts and pictures are parallel lists: one slot number indexes all three.
  if (count == 0 || static_cast<int>(wordText.size()) != count ||
      static_cast<int>(wordImage.size()) != count) {
    engine::logError("find the word: the card slots do not match");
    return;
  }
  for (auto& button : buttons) {
    button->gameObject().SetActive(true);
    button->interactable = true;
  }
  if (_currentWord >= static_cast<int>(_currentLevel.words.size()) ||
      _currentWord >= static_cast<int>(_currentLevel.sprites.size())) {
    engine::logError("find the word: level " + _currentLevel.word + " has no word " +
                     std::to_string(_currentWord));
    return;
  }
  std::vector<int> slots(count);
  std::iota(slots.begin(), slots.end(), 0);
  int target = world().random().Range(0, count);
  showCard(target, _currentLevel, _currentWord);
  engine::Ref<engine::Button> right = buttons[target];
  right->onClick.AddListener([this, right] { CorrectWord(right.get()); });
  // The slots are still in order here, so position and value agree: with 4 cards and target 2,
  // slots 0, 1 and 3 remain.
  slots.erase(slots.begin() + target);
  dealWrongCards(std::move(slots));
}

// Each other card shows a word of another letter, every card a letter of its own.
void FindWordManager::dealWrongCards(std::vector<int> slots) {
  char16_t asked = ruAlphabet::firstLetter(_currentLevel.word);
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(_settings.levels.size()); ++i)
    if (i != _currentLvlIndex) candidates.push_back(i);
  for (int slot : slots) {
    // Built again for each slot, because the level just shown has left `candidates`; that is what
    // keeps two wrong cards from sharing a level.
    std::vector<std::pair<int, std::vector<int>>> usable;
    for (int level : candidates)
      if (auto words = wrongCardWords(_settings.levels[level], asked, _currentLevel.wordsContain);
          !words.empty())
        usable.emplace_back(level, std::move(words));
    if (usable.empty()) {
      engine::logError("find the word: too few levels for the cards");
      return;
    }
    auto& [level, words] = usable[world().random().Range(0, static_cast<int>(usable.size()))];
    int word = words[world().random().Range(0, static_cast<int>(words.size()))];
    showCard(slot, _settings.levels[level], word);
    engine::Ref<engine::Button> wrong = buttons[slot];
    // The handler keeps its own copy of the level, so a wrong tap can name the word that was on
    // the card.
    Level shown = _settings.levels[level];
    wrong->onClick.AddListener([this, wrong, shown, word] { WrongWord(wrong.get(), shown, word); });
    std::erase(candidates, level);
  }
}

// `word` must be a valid index into both the level's words and its sprites; the callers check this
// beforehand.
void FindWordManager::showCard(int slot, const Level& level, int word) {
  if (wordText[slot]) wordText[slot]->text = level.words[word];
  engine::Image* picture = wordImage[slot].get();
  if (!picture) return;
  picture->sprite = level.sprites[word];
  const engine::Sprite* sprite = picture->sprite.get();
  // The height follows from the fixed width: at width 380 a 200 by 100 sprite is shown 380 by 190.
  // Without a usable sprite the picture is square.
  float aspect = sprite && sprite->width > 0
                     ? static_cast<float>(sprite->height) / static_cast<float>(sprite->width)
                     : 1;
  picture->gameObject().rect.size = {width, width * aspect};
}

// answered() has to come before the new speech starts, since it stops the routine by the name the
// new one is given. `_canClick` then stays false until the next setup, and after a win no setup is
// scheduled.
void FindWordManager::CorrectWord(engine::Button* button) {
  if (!_canClick) return;
  answered(button, correctButton);
  recordAnswer(world(), kFindWordGame.starPrefix, _currentLvlIndex, true);
  playOnce(wrongSfx2);
  _canClick = false;
  StartRoutine(PlayLetterAndWord(0, _currentLevel, _currentWord, false), "PlayLetterAndWord");
  _currentStarCount =
      earnStar(_currentStarCount, kFindWordGame.starPrefix, _currentLvlIndex, stars, starSprite, starColor);
  if (_currentStarCount == kStarsToWin) {
    if (MenuHandler::Instance)
      MenuHandler::Instance->winGame(kFindWordGame.id, _currentLevel.word, _currentLvlIndex, _lvlPassed);
    return;
  }
  StartRoutine(StartNewRound(kFindWordNextRoundSeconds), "StartNewRound");
}

void FindWordManager::WrongWord(engine::Button* button, Level lvl, int word) {
  if (!_canClick) return;
  answered(button, wrongButton);
  recordAnswer(world(), kFindWordGame.starPrefix, _currentLvlIndex, false);
  hideCards(button);
  playOnce(wrongSfx);
  StartRoutine(PlayLetterAndWord(kWrongSpeechDelay, std::move(lvl), word, true), "PlayLetterAndWord");
  // `_currentWord` is left alone, so the same word is dealt again. With the default delay the new
  // cards come about 2 seconds after the tap: 1 here and 1 in SetWords.
  Invoke("SetWords", kWrongSetupSeconds, [this] { SetWords(); });
}

// A new answer cuts off what is still being said about the last one, so that two never speak at once.
void FindWordManager::answered(engine::Button* button, engine::Color color) {
  StopRoutine("PlayLetterAndWord");
  if (audioSource) audioSource->Stop();
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color = color;
  setCardsInteractable(false);
}

void FindWordManager::setCardsInteractable(bool interactable) {
  for (auto& button : buttons)
    if (button) button->interactable = interactable;
}

// With no exception given, every card is hidden; a wrong tap passes its own button, so the card
// being named stays in view.
void FindWordManager::hideCards(const engine::Button* except) {
  for (auto& button : buttons)
    if (button && button.get() != except) button->gameObject().SetActive(false);
}

void FindWordManager::resetStars() {
  for (auto& star : stars)
    if (star) {
      star->sprite = emptyStarSprite;
      star->color = emptyStarColor;
    }
}

std::shared_ptr<engine::AudioClip> FindWordManager::letterClip(const Level& level) {
  char16_t letter = ruAlphabet::firstLetter(level.word);
  return letter ? world().resources().LoadClip(letterSoundPath(letter)) : nullptr;
}

void FindWordManager::playOnce(std::shared_ptr<engine::AudioClip> clip) {
  if (audioSource && clip) audioSource->PlayOneShot(std::move(clip));
}

// The level is taken by value because the routine outlives the call that started it. Letter, word
// and praise each wait for the clip before them, and a missing clip is simply not played.
engine::Routine FindWordManager::PlayLetterAndWord(float delay, Level lvl, int wordIndex, bool isWrong) {
  co_await engine::WaitSeconds{delay};
  auto letter = letterClip(lvl);
  playOnce(letter);
  co_await engine::WaitSeconds{lengthOf(letter) + letterWordPause};
  auto word = wordIndex < static_cast<int>(lvl.wordName.size()) ? lvl.wordName[wordIndex] : nullptr;
  playOnce(word);
  co_await engine::WaitSeconds{lengthOf(word)};
  if (!isWrong) {
    hideCards();
    auto praise = correctSfx.empty()
                      ? nullptr
                      : correctSfx[world().random().Range(0, static_cast<int>(correctSfx.size()))];
    playOnce(praise);
    // A right answer at index 2 is the third word and brings the winning star, so the request is
    // not repeated after the praise.
    if (wordIndex >= 2) co_return;
    co_await engine::WaitSeconds{lengthOf(praise)};
  } else if (wordIndex >= 2) {
    co_return;
  }
  // The request again, as the game's owl says it.
  if (!audioSource) co_return;
  audioSource->clip = world().resources().LoadClip(menuTexts::saySound(kTaskPhrase, _currentLvlIndex));
  audioSource->Play();
}

engine::Routine FindWordManager::StartNewRound(float time) {
  co_await engine::WaitSeconds{time};
  // Must precede SetWords, whose deal reads the new index once its delay is over.
  ++_currentWord;
  SetWords();
}

void FindWordManager::SayLetter() { playOnce(letterClip(_currentLevel)); }

void FindWordManager::RefusedTap() { playOnce(waitSfx); }

void FindWordManager::ExitToMenu() {
  PrefsStore::SetVariable(kFindWordGame.handOverKey, 0);
  world().LoadScene(0);
}

// Unlike ExitToMenu this loads no scene and leaves the hand-over key as it is; the next OnEnable
// clears what remains of the round.
void FindWordManager::LeaveToLetterPanel() {
  int letter = _currentLvlIndex;
  gameObject().SetActive(false);
  if (MenuHandler::Instance) MenuHandler::Instance->ShowLetterPanel(letter);
}
