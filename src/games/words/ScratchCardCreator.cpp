/*
 * Plays one round on a level: OnEnable clears the panel's looks, then StartGame reads the stored
 * level index, copies that level's letter and words into the component and hooks up the cards. A
 * finished card lands in WordScratchCompleted, which starts the sounds, earns a star and either
 * reports the win or brings up the next button; that button swaps one letter group for the
 * following one. The per-card vectors run in parallel: index i means the same card in each of
 * them.
 */
#include "games/words/ScratchCardCreator.h"

#include <algorithm>
#include <array>

#include "core/PathGames.h"
#include "core/PrefsStore.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "games/clip_length.h"
#include "games/earned_star.h"
#include "games/words/word_letters.h"
#include "menu/LetterSound.h"
#include "menu/MenuHandler.h"

engine::Ref<ScratchCardCreator> ScratchCardCreator::Instance;

namespace {
constexpr const PathGame& kScratchGame = pathGame(PathGameId::Scratch);

void setActive(const engine::Ref<engine::Image>& image, bool active) {
  if (image) image->gameObject().SetActive(active);
}
}  // namespace

void ScratchCardCreator::Awake() {
  // The first instance keeps the slot; a later one destroys its own object, and the same test in
  // OnEnable keeps it from starting a game.
  if (Instance && Instance.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (nextLetter) nextLetter->onClick.AddListener([this] { NextLetterClicked(); });
}

void ScratchCardCreator::OnEnable() {
  if (Instance.get() != this) return;
  loadLevelsOnce(_settings.levels, world().resources());
  // Has to come before StartGame, which may set _lvlPassed to true and never sets it to false.
  resetLooks();
  StartGame();
  MenuHandler::ClearMenuPrefKey();
  engine::PlayerPrefs::store().SetInt(kScratchGame.handOverKey, 1);
  // StartGame leaves the count alone, so a new round gets its zero here.
  _currentStarCount = 0;
}

// The panel opens again without a reload of the scene: nothing of an earlier game stays.
void ScratchCardCreator::resetLooks() {
  _lvlPassed = false;
  if (audioSource) audioSource->Stop();
  if (nextLetter) nextLetter->gameObject().SetActive(false);
  for (auto& star : stars)
    if (star) {
      star->sprite = emptyStarSprite;
      star->color = emptyStarColor;
    }
  for (auto& image : scratchedLetter) setActive(image, true);
  for (auto& image : wordImages) setActive(image, false);
  for (auto& label : wordText)
    if (label) label->text.clear();
}

void ScratchCardCreator::StartGame() {
  for (auto& group : letterObject)
    if (group) group->SetActive(false);
  if (!letterObject.empty() && letterObject[0]) letterObject[0]->SetActive(true);
  paintLetters();
  int index = PrefsStore::GetInt(kScratchGame.letterKey, 0);
  // The index must fit both lists: with 30 letters and 33 levels, index 31 is refused. The return
  // leaves the cards without this round's cover and listener.
  if (index < 0 || index >= static_cast<int>(letters.size()) ||
      index >= static_cast<int>(_settings.levels.size())) {
    engine::logError("scratch letters: no level " + std::to_string(index) + " (" +
                     std::to_string(letters.size()) + " letters, " + std::to_string(_settings.levels.size()) +
                     " levels)");
    return;
  }
  scratchLetter = letters[index];
  _currentLvl = _settings.levels[index];
  _currentLvlIndex = index;
  // Read before this round earns a star, so that winGame learns whether the level had been won
  // earlier.
  if (gameStars::won(kScratchGame.starPrefix, index)) _lvlPassed = true;
  for (int i = 0; i < static_cast<int>(scratchCardManager.size()); ++i) {
    auto& card = scratchCardManager[i];
    if (!card) continue;
    card->SetCover(scratchLetter.letter);
    // Each start subscribes anew, so the listeners of an earlier start go first.
    card->onCompleted.RemoveAllListeners();
    // The index is captured by value, so each card reports its own position; the progress passed
    // in is not used.
    card->onCompleted.AddListener([this, i](float) { WordScratchCompleted(i); });
  }
  for (auto& image : fullLetterImage)
    if (image) image->sprite = scratchLetter.letterBorder;
  for (auto* images : {&letter, &scratchedLetter})
    for (auto& image : *images)
      if (image) image->sprite = scratchLetter.letter;
}

// Every letter image takes a palette colour that no other one has.
void ScratchCardCreator::paintLetters() {
  // Picks are erased from a copy, so the full palette is there for the next start. With four
  // colours the first pick is from indices 0 to 3, the next from 0 to 2.
  std::vector<engine::Color> free = scratchColors;
  for (auto& image : letter) {
    if (free.empty()) {
      engine::logError("scratch letters: the palette has fewer colours than letter images");
      return;
    }
    int pick = world().random().Range(0, static_cast<int>(free.size()));
    if (image) image->color = free[pick];
    free.erase(free.begin() + pick);
  }
}

void ScratchCardCreator::WordScratchCompleted(int wordScratchIndex) {
  int i = wordScratchIndex;
  if (i < 0 || i >= static_cast<int>(letter.size()) || i >= static_cast<int>(wordImages.size())) return;
  setActive(scratchedLetter[i], false);
  if (letter[i]) letter[i]->color = completeColor;
  // The sprite is set while the picture is still hidden; the routine started below turns it on. A
  // level with too few sprites gives an empty picture.
  if (wordImages[i])
    wordImages[i]->sprite =
        i < static_cast<int>(_currentLvl.sprites.size()) ? _currentLvl.sprites[i] : nullptr;
  StartRoutine(PlayFindLetterSound(i), "PlayFindLetterSound");
  _currentStarCount =
      earnStar(_currentStarCount, kScratchGame.starPrefix, _currentLvlIndex, stars, starSprite, starColor);
  // The win returns before the next button is shown, while the sound routine already started goes
  // on.
  if (_currentStarCount == kStarsToWin) {
    if (MenuHandler::Instance)
      MenuHandler::Instance->winGame(kScratchGame.id, _currentLvl.word, _currentLvlIndex, _lvlPassed);
    return;
  }
  _wordScratchIndex = i;
  if (nextLetter) nextLetter->gameObject().SetActive(true);
}

std::shared_ptr<engine::AudioClip> ScratchCardCreator::letterClip() const {
  char16_t c = ruAlphabet::firstLetter(_currentLvl.word);
  return c ? world().resources().LoadClip(letterSoundPath(c)) : nullptr;
}

// Shows the picture and its label first, so they appear even without an audio source, then plays
// letter, word and a random sound from correctSfx. With lengths of 0.5 and 0.8 seconds the word
// starts at 0.5 plus letterWordPause, and the last sound comes 0.8 seconds after that.
engine::Routine ScratchCardCreator::PlayFindLetterSound(int index) {
  setActive(wordImages[index], true);
  const std::string word = index < static_cast<int>(_currentLvl.words.size()) ? _currentLvl.words[index] : "";
  if (index < static_cast<int>(wordText.size()) && wordText[index])
    wordText[index]->text = wordLetters::letterMarkup(word, ruAlphabet::firstLetter(_currentLvl.word),
                                                      _currentLvl.wordsContain, _vowelsColor);
  if (!audioSource) co_return;
  std::array<std::shared_ptr<engine::AudioClip>, 2> sounds{
      letterClip(),
      index < static_cast<int>(_currentLvl.wordName.size()) ? _currentLvl.wordName[index] : nullptr};
  for (size_t k = 0; k < sounds.size(); ++k) {
    if (k > 0) co_await engine::WaitSeconds{letterWordPause};
    audioSource->clip = sounds[k];
    audioSource->Play();
    co_await engine::WaitSeconds{lengthOf(sounds[k])};
  }
  if (!correctSfx.empty())
    audioSource->PlayOneShot(correctSfx[world().random().Range(0, static_cast<int>(correctSfx.size()))]);
}

void ScratchCardCreator::NextLetterClicked() {
  if (audioSource) audioSource->Stop();
  // Stops the rest of the word's sounds. It must come before the start below, or it would stop
  // ActiveNextLetter too.
  StopAllRoutines();
  StartRoutine(ActiveNextLetter(_wordScratchIndex), "ActiveNextLetter");
  if (nextLetter) nextLetter->gameObject().SetActive(false);
}

engine::Routine ScratchCardCreator::ActiveNextLetter(int wordScratchIndex) {
  co_await engine::WaitEndOfFrame{};
  // After card 0 this turns group 1 on and group 0 off; past the last group there is nothing to
  // turn on.
  int next = wordScratchIndex + 1;
  if (next < static_cast<int>(letterObject.size()) && letterObject[next]) letterObject[next]->SetActive(true);
  if (wordScratchIndex < static_cast<int>(letterObject.size()) && letterObject[wordScratchIndex])
    letterObject[wordScratchIndex]->SetActive(false);
}

void ScratchCardCreator::ExitToMenu() {
  engine::PlayerPrefs::store().SetInt(kScratchGame.handOverKey, 1);
  world().LoadScene(0);
}

void ScratchCardCreator::LeaveToLetterPanel() {
  int letterIndex = _currentLvlIndex;
  gameObject().SetActive(false);
  if (MenuHandler::Instance) MenuHandler::Instance->ShowLetterPanel(letterIndex);
}
