/*
 * Fills one slide from the letter chosen in the row. SpawnLetters builds the row from the question
 * list, and ActiveSlide finds the level for a letter and sets the texts, picture and sound; taps,
 * arrows and the scratch cover then work on that slide. They share _activeLvl (the place in the
 * row), _currentLvl (a pointer into levels) and _currentWordIndex. Speech runs in one routine
 * named "PlaySounds", which is stopped before a new one starts so that two words don't overlap.
 */
#include "games/words/SlideShowManager.h"

#include <algorithm>

#include "alphabet/gamemanager.h"
#include "core/QuestionList.h"
#include "core/ruAlphabet.h"
#include "engine/log.h"
#include "engine/ui/layout.h"
#include "games/words/letter_case.h"
#include "menu/LetterSound.h"

namespace {

bool startsWith(const std::vector<QuestionList>& list, char16_t letter) {
  return std::any_of(list.begin(), list.end(), [letter](const QuestionList& q) {
    return ruAlphabet::firstLetter(q.Question) == letter;
  });
}

// Gives null for an index out of range, negative ones included. The pointer leads into the vector
// and holds until the vector changes; where the items are Refs the item itself may still be empty,
// hence the double checks at the callers.
template <class T>
const T* at(const std::vector<T>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

}  // namespace

void SlideShowManager::Awake() {
  if (_voicingButton) _voicingButton->gameObject().SetActive(false);
  if (bloom) bloom->SetActive(false);
  if (wordImageButton) wordImageButton->onClick.AddListener([this] { nextWord(); });
  if (_scratchButtonView && _scratchButtonView->Button)
    _scratchButtonView->Button->onClick.AddListener([this] { StartScratching(); });
  // One listener for the life of the slide show; it acts only in scratch mode.
  if (_scratchCardManager)
    _scratchCardManager->onCompleted.AddListener([this](float) {
      if (_isScratching) Reveal();
    });
}

// Every opening starts in the plain mode.
void SlideShowManager::OnEnable() {
  loadLevelsOnce(levels, world().resources());
  // Must precede ShowSlideShow: ActiveSlide marks the first letter in the row only when scratch
  // mode is off.
  setScratchMode(false);
  if (_scratchCardManager) _scratchCardManager->ResetCard();
  ShowSlideShow();
}

void SlideShowManager::OnDisable() {
  StopRoutine("PlaySounds");
  if (audioSource) audioSource->Stop();
}

void SlideShowManager::ShowSlideShow() {
  _currentWordIndex = 0;
  // Also drops the arrows' listeners. Without that, after a second opening one tap on an arrow
  // would step two letters.
  ClearSlideShow();
  if (bloom) bloom->SetActive(false);
  if (left) left->onClick.AddListener([this] { stepLetter(-1); });
  if (right) right->onClick.AddListener([this] { stepLetter(1); });
  SpawnLetters();
  scrollToActive();
  Voicing();
}

void SlideShowManager::ClearSlideShow() {
  if (right) right->onClick.RemoveAllListeners();
  if (left) left->onClick.RemoveAllListeners();
  for (auto& letter : slideShowLetters)
    if (letter) world().Destroy(letter->gameObject());
  _activeLvl = 0;
  slideShowLetters.clear();
}

void SlideShowManager::SpawnLetters() {
  // Without these the row stays empty, letterCount() is 0 and the arrows find no target.
  if (!letterContent || !slideShowLetterPrefab || !gamemanager::Instance) return;
  auto& res = world().resources();
  std::vector<QuestionList> vowels = readLetterList(res, "music_glasn.json");
  std::vector<QuestionList> consonants = readLetterList(res, "music_soglas.json");
  const auto& questions = gamemanager::Instance->questions;
  for (int i = 0; i < static_cast<int>(questions.size()); ++i) {
    auto& object = world().Instantiate(slideShowLetterPrefab, *letterContent);
    object.name += std::to_string(i);  // "SlideShowLetter3", for the driver and the tests
    auto* letter = object.GetComponent<SlideShowLetter>();
    if (!letter) continue;
    if (letter->letterTxt) letter->letterTxt->text = questions[i].Question;
    slideShowLetters.emplace_back(letter);
    char16_t first = ruAlphabet::firstLetter(questions[i].Question);
    // A letter found in neither list keeps the colour and IsVowel of the prefab.
    if (startsWith(vowels, first)) {
      letter->IsVowel = true;
      letter->normalColor = vowelsColor;
    } else if (startsWith(consonants, first)) {
      letter->normalColor = consonantsColor;
    }
    letter->Select(false);
    // i is the place in questions, while ActiveSlide takes a place in slideShowLetters. The two
    // agree as long as each instance carries a SlideShowLetter, since one without it is skipped
    // above.
    if (letter->Button) letter->Button->onClick.AddListener([this, i] { ActiveSlide(i); });
  }
  if (auto* row = letterContent->GetComponent<engine::RowLayout>()) row->arrange();
  ActiveSlide(0);
}

void SlideShowManager::ActiveSlide(int index) {
  auto* chosen = at(slideShowLetters, index);
  if (!chosen || !*chosen) return;
  if (lvlImageAnimator) lvlImageAnimator->SetTrigger("Play");
  _currentWordIndex = 0;
  // What the previous letter was still going to say no longer fits the slide.
  StopRoutine("PlaySounds");
  // The old letter is deselected before the new one is selected. StartScratching calls this with
  // the active index itself, and in the other order that letter would end up unmarked.
  if (auto* previous = at(slideShowLetters, _activeLvl); previous && *previous) (*previous)->Select(false);
  // In scratch mode the row must not give away the letter under the cover.
  if (!_isScratching) (*chosen)->Select(true);
  _activeLvl = index;
  char16_t letter = (*chosen)->letterTxt ? ruAlphabet::firstLetter((*chosen)->letterTxt->text) : 0;
  // The level is matched by its word's first letter, not by position, so levels and questions may
  // be in different orders.
  auto level = std::find_if(levels.begin(), levels.end(),
                            [letter](const Level& l) { return ruAlphabet::firstLetter(l.word) == letter; });
  if (level == levels.end()) {
    engine::logError("slide show: no level for the letter " + ruAlphabet::toUtf8(letter) + " in levels.json");
    // With no level, SetWordName, nextWord and Reveal return at once, and letterClip gives null.
    _currentLvl = nullptr;
    return;
  }
  // Points into levels, so that vector must not be resized or reordered while a slide is in use.
  _currentLvl = &*level;
  char16_t capital = letterCase::upper(ruAlphabet::firstLetter(level->word));
  if (bigLetter) bigLetter->text = ruAlphabet::toUtf8(capital);
  if (smallLetter) smallLetter->text = ruAlphabet::toUtf8(letterCase::lower(capital));
  // Reads _activeLvl for the colour and _currentLvl for the word, so both are set by now.
  SetWordName(0);
  if (lvlImage) lvlImage->sprite = level->sprites.empty() ? nullptr : level->sprites[0];
  if (audioSource) {
    audioSource->clip = letterClip();
    audioSource->Play();
  }
  Voicing();
}

// The word with its letter coloured, in capital and in small form alike.
void SlideShowManager::SetWordName(int wordIndex) {
  if (!_currentLvl) return;
  auto* active = at(slideShowLetters, _activeLvl);
  bool vowel = active && *active && (*active)->IsVowel;
  engine::Color color = vowel ? vowelsColor : consonantsColor;
  std::string code = "#" + engine::hexColor(color);
  if (bigLetter) bigLetter->color = color;
  if (smallLetter) smallLetter->color = color;
  const std::string* word = at(_currentLvl->words, wordIndex);
  if (!lvlWord || !word) return;
  char16_t letter = ruAlphabet::firstLetter(_currentLvl->word);
  std::string label;
  // Goes letter by letter, not byte by byte: a Russian letter takes two bytes in UTF-8, and a tag
  // between them would break it. Comparing in capitals colours both "М" and "м" in "Мама" when the
  // level's letter is М.
  for (char16_t c : letterCase::letters(*word)) {
    std::string character = ruAlphabet::toUtf8(c);
    if (letterCase::upper(c) == letterCase::upper(letter))
      label += "<color=" + code + ">" + character + "</color>";
    else
      label += character;
  }
  lvlWord->text = label;
}

void SlideShowManager::Voicing() {
  if (!_voicingButton) return;
  const auto* clip = _currentLvl ? at(_currentLvl->Voicing, _currentWordIndex) : nullptr;
  // The button hides when the word has no entry, an empty entry or a clip flagged as missing.
  if (!clip || !*clip || (*clip)->missing) {
    _voicingButton->gameObject().SetActive(false);
    return;
  }
  _voicingButton->gameObject().SetActive(true);
  // Voicing runs several times per slide; clearing first leaves one listener, the one for the
  // current word.
  _voicingButton->onClick.RemoveAllListeners();
  std::shared_ptr<engine::AudioClip> voicing = *clip;
  _voicingButton->onClick.AddListener([this, voicing] {
    if (audioSource) audioSource->PlayOneShot(voicing);
  });
}

// The word shown next, spoken after its letter; after the last word the first comes again.
void SlideShowManager::nextWord() {
  if (!_currentLvl || _currentLvl->words.empty()) return;
  // _currentWordIndex names the word this tap shows, not the one on screen. A new slide shows word
  // 0 with the index at 0, so with three words the taps speak 0, 1, 2 and then 0 again.
  SetWordName(_currentWordIndex);
  if (audioSource) audioSource->Stop();
  if (lvlImage) {
    const auto* sprite = at(_currentLvl->sprites, _currentWordIndex);
    lvlImage->sprite = sprite ? *sprite : nullptr;
  }
  if (lvlImageAnimator) lvlImageAnimator->SetTrigger("Play");
  Voicing();
  StopRoutine("PlaySounds");
  // PlaySounds takes its copy of the index before its first wait, so it has to start before the
  // index moves on below.
  StartRoutine(PlaySounds(), "PlaySounds");
  // The empty list was turned away at the top, so the divisor is not zero. With three words, 2
  // goes to (2 + 1) % 3 = 0.
  _currentWordIndex = (_currentWordIndex + 1) % static_cast<int>(_currentLvl->words.size());
}

void SlideShowManager::stepLetter(int by) {
  if (audioSource) audioSource->Stop();
  int target = _activeLvl + by;
  // The row does not wrap: a step of -1 from letter 0 gives -1 and leaves the slide as it is,
  // though the sound has already stopped.
  if (target < 0 || target >= letterCount()) return;
  ActiveSlide(target);
  Voicing();
  scrollToActive();
  // The new letter needs a whole cover, and Reveal may have hidden the cover's object, so scratch
  // mode turns it on again.
  if (_scratchCardManager) _scratchCardManager->ResetCard();
  if (_isScratching && bloom) bloom->SetActive(true);
}

// Switching off goes through the slide once more while still scratching, so that no letter of the row
// shows as chosen until the child chooses one.
void SlideShowManager::StartScratching() {
  if (!_isScratching) {
    // Set before ActiveSlide, so that the call takes the mark off the row's letter and sets none.
    setScratchMode(true);
    if (bloom) bloom->SetActive(true);
    ActiveSlide(_activeLvl);
  } else {
    if (bloom) bloom->SetActive(false);
    ActiveSlide(_activeLvl);
    setScratchMode(false);
  }
}

void SlideShowManager::setScratchMode(bool on) {
  _isScratching = on;
  if (_scratchButtonView && _scratchButtonView->Image)
    _scratchButtonView->Image->sprite = on ? _scratchOn : _scratchOff;
}

// The cover is scratched away: the word and its picture, spoken after the letter.
void SlideShowManager::Reveal() {
  if (!_currentLvl) return;
  // The index does not advance here, so the next tap on the picture speaks this same word again
  // before moving on.
  SetWordName(_currentWordIndex);
  if (lvlImage) {
    const auto* sprite = at(_currentLvl->sprites, _currentWordIndex);
    lvlImage->sprite = sprite ? *sprite : nullptr;
  }
  if (lvlImageAnimator) lvlImageAnimator->SetTrigger("Play");
  StopRoutine("PlaySounds");
  StartRoutine(PlaySounds(), "PlaySounds");
  if (bloom) bloom->SetActive(false);
}

void SlideShowManager::scrollToActive() {
  if (scroll) scroll->StartAutoScroll(_activeLvl, letterCount());
}

std::shared_ptr<engine::AudioClip> SlideShowManager::letterClip() const {
  if (!_currentLvl) return nullptr;
  return world().resources().LoadClip(letterSoundPath(ruAlphabet::firstLetter(_currentLvl->word)));
}

engine::Routine SlideShowManager::PlaySounds() {
  if (!audioSource) co_return;
  audioSource->Stop();
  // Copied before the wait, because nextWord advances the member while the letter is still being
  // spoken.
  int index = _currentWordIndex;
  auto clip = letterClip();
  audioSource->clip = clip;
  audioSource->Play();
  // A letter without a clip counts as 0 seconds, so the word follows after the pause alone.
  co_await engine::WaitSeconds{(clip ? clip->length : 0) + letterWordPause};
  const auto* word = _currentLvl ? at(_currentLvl->wordName, index) : nullptr;
  if (!word) co_return;
  audioSource->clip = *word;
  audioSource->Play();
}
