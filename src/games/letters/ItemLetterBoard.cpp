/*
 * Deals rounds of letter tiles, judges the taps and turns finished rounds into stars. Enabling the
 * board loads the levels, resets it and calls StartGame, which reads the level from the prefs and
 * deals; a tapped Letter then reports to CorrectWord or WrongLetter through Instance. The last
 * target leads to RoundComplete, which schedules StartNewRound or hands the win to the menu.
 * _currentWord and _answer match position by position, and StartGame appends to both, so ClearLvl
 * has to run before it.
 */
#include "games/letters/ItemLetterBoard.h"

#include <algorithm>
#include <iostream>

#include "core/PathGames.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "games/answer_record.h"
#include "games/earned_star.h"
#include "games/letters/leave_game.h"
#include "menu/LetterSound.h"
#include "menu/MenuHandler.h"

engine::Ref<ItemLetterBoard> ItemLetterBoard::Instance;

namespace {
constexpr int kFindsBeforePraise = 3;
constexpr float kLetterSoundDelay = 0.15f;
constexpr float kItemNextRoundSeconds = 1;
constexpr const PathGame& kItemGame = pathGame(PathGameId::FindLetter);

// ё lies outside the а to я block: the plain shift of 32 would turn it into б, so it has a case of
// its own. Other characters pass unchanged.
char16_t capital(char16_t c) {
  if (c >= u'а' && c <= u'я') return static_cast<char16_t>(c - (u'а' - u'А'));
  return c == u'ё' ? u'Ё' : c;
}

// The text in capitals, one code unit a letter.
std::u16string capitals(std::string_view utf8) {
  std::u16string out;
  for (char16_t c = ruAlphabet::firstLetter(utf8); c != 0; c = ruAlphabet::firstLetter(utf8)) {
    out += capital(c);
    utf8.remove_prefix(ruAlphabet::toUtf8(c).size());
  }
  return out;
}

}  // namespace

void ItemLetterBoard::Awake() {
  // The first board to wake takes Instance; a later one destroys its own object, as the tiles
  // report to a single board.
  if (!Instance || Instance.get() == this)
    Instance = this;
  else
    world().Destroy(gameObject());
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (mainLetterButton) mainLetterButton->onClick.AddListener([this] { PlayMainLetter(); });
  if (lvlImageButton) lvlImageButton->onClick.AddListener([this] { PlayWordName(); });
}

void ItemLetterBoard::OnEnable() {
  // The levels come first because both ResetGame and StartGame look them up through hasLevel().
  loadLevelsOnce(_settings.levels, world().resources());
  ResetGame();
  StartGame();
  MenuHandler::ClearMenuPrefKey();
  engine::PlayerPrefs::store().SetInt(kItemGame.handOverKey, 1);
  // Asked after StartGame, which has just set _currentLvl from the prefs.
  if (!hasLevel())
    std::cerr << "find-the-letter game: no level " << _currentLvl << " in levels.json ("
              << _settings.levels.size() << " levels); playing its letter without pictures\n";
}

// The next deal of a game that was left does not come.
void ItemLetterBoard::OnDisable() { CancelInvoke(); }

// Every activation starts a new game: nothing of an earlier one on this board (the round, the stars, found
// tiles, a flash) is left over.
void ItemLetterBoard::ResetGame() {
  ClearLvl();
  for (const auto& tile : letters) {
    tile->CorrectLetter = tile->Founded = false;
    tile->SetSelected(false, engine::Color::white());
  }
  // StartGame only ever turns this flag on, so without the reset a win found for an earlier letter
  // would carry over to the next.
  _lvlPassed = false;
  _currentStarCount = _currentWordIndex = 0;
  for (auto& star : stars) {
    star->sprite = emptyStarSprite;
    star->color = engine::Color::white();
  }
}

// level() indexes without a check, so callers ask here first. An entry with an empty word counts
// as no level.
bool ItemLetterBoard::hasLevel() const {
  return _currentLvl >= 0 && _currentLvl < static_cast<int>(_settings.levels.size()) && !level().word.empty();
}

std::string ItemLetterBoard::levelWord() const {
  return hasLevel() ? level().word
                    : ruAlphabet::toUtf8(ruAlphabet::at(std::clamp(_currentLvl, 0, ruAlphabet::kCount - 1)));
}

engine::Color ItemLetterBoard::foundColor() const {
  return hasLevel() ? level().backGroundColor : Level{}.backGroundColor;
}

// The inner max keeps the upper bound at 1 when there are no tiles, since std::clamp needs its
// bounds in order. A wordCount of 5 on 3 tiles gives 3.
int ItemLetterBoard::targetCount() const {
  return std::clamp(wordCount, 1, std::max(1, static_cast<int>(letters.size())));
}

void ItemLetterBoard::StartGame() {
  _currentLvl = engine::PlayerPrefs::store().GetInt(kItemGame.letterKey, 0);
  std::string word = levelWord();
  letterTxt->text = word;
  SetLvlImage();
  // Looked up before this deal can earn its star, so that winGame can be told whether the letter
  // was already won.
  if (gameStars::won(kItemGame.starPrefix, _currentLvl)) _lvlPassed = true;
  // With the word "А" and three targets, _currentWord becomes "ААА" and _answer "---".
  for (int i = 0; i < targetCount(); ++i) _currentWord += capitals(word);
  // Here the plain name is the member list of filler letters, while ruAlphabet:: still means the
  // namespace. Leaving out the target letters keeps a filler tile from looking like a target.
  ruAlphabet.clear();
  for (char16_t c : ruAlphabet::kLetters)
    if (_currentWord.find(c) == std::u16string::npos) ruAlphabet.push_back(c);
  _answer.append(_currentWord.size(), u'-');
  showAnswer();
  InitRandomLetters();
}

void ItemLetterBoard::SetLvlImage() {
  if (!lvlImage) return;
  const auto* sprites = hasLevel() ? &level().sprites : nullptr;
  bool shown = sprites && _currentWordIndex < static_cast<int>(sprites->size());
  lvlImage->sprite = shown ? (*sprites)[_currentWordIndex] : nullptr;
  // The game cannot read a picture's pixel size, so the box is square and the image keeps its aspect.
  lvlImage->gameObject().rect.size = {imageWidth, imageWidth};
}

void ItemLetterBoard::InitRandomLetters() {
  auto& random = world().random();
  for (const auto& tile : letters)
    tile->ShowLetter(ruAlphabet[random.Range(0, static_cast<int>(ruAlphabet.size()))]);
  // Each tile drawn leaves the pool, so no tile becomes a target twice: three targets among 12
  // tiles are drawn from 12, then 11, then 10.
  std::vector<Letter*> pool;
  for (const auto& tile : letters) pool.push_back(tile.get());
  for (int i = 0; i < targetCount() && !pool.empty(); ++i) {
    int k = random.Range(0, static_cast<int>(pool.size()));
    correctLetters.push_back(pool[k]);
    pool.erase(pool.begin() + k);
  }
  SpawnCorrectLetters();
}

void ItemLetterBoard::SpawnCorrectLetters() {
  for (size_t k = 0; k < correctLetters.size() && k < _currentWord.size(); ++k) {
    Letter& target = *correctLetters[k];
    target.ShowLetter(_currentWord[k]);
    target.CorrectLetter = true;
    target.selectColor = foundColor();
  }
}

void ItemLetterBoard::CorrectWord(Letter& letter) {
  foundLetters.push_back(&letter);
  ++_foundCount;
  recordAnswer(world(), kItemGame.starPrefix, _currentLvl, true);
  StartRoutine(PlayLetterSound(&letter), "PlayLetterSound");
  // Fills the first open place for this letter, whichever tile was tapped: with "ААА", a second
  // find turns "А--" into "АА-".
  for (size_t k = 0; k < _currentWord.size(); ++k)
    if (_currentWord[k] == letter.LetterChar && _answer[k] != letter.LetterChar) {
      _answer[k] = letter.LetterChar;
      break;
    }
  showAnswer();
  letter.Founded = true;
  if (_foundCount == static_cast<int>(correctLetters.size())) RoundComplete();
}

void ItemLetterBoard::RoundComplete() {
  // Makes WrongLetter ignore taps until ClearLvl lowers the flag, so the finished round stays
  // marked during the pause.
  _gaemEnd = true;
  _currentStarCount =
      earnStar(_currentStarCount, kItemGame.starPrefix, _currentLvl, stars, starSprite, starColor);
  if (_currentStarCount < kStarsToWin) {
    Invoke("StartNewRound", kItemNextRoundSeconds, [this] { StartNewRound(); });
  } else if (MenuHandler::Instance) {
    std::string letter = ruAlphabet::toUtf8(ruAlphabet::firstLetter(levelWord()));
    MenuHandler::Instance->winGame(kItemGame.id, letter, _currentLvl, _lvlPassed);
  }
}

void ItemLetterBoard::WrongLetter(Letter& letter) {
  if (_gaemEnd) return;
  recordAnswer(world(), kItemGame.starPrefix, _currentLvl, false);
  // Only the finds are undone. correctLetters and the tiles' CorrectLetter flags stay, and
  // unselecting a tile lets it be found again.
  for (Letter* found : foundLetters) {
    found->Founded = false;
    found->SetSelected(false, foundColor());
  }
  foundLetters.clear();
  _foundCount = 0;
  _answer.assign(_currentWord.size(), u'-');
  showAnswer();
  StartRoutine(PlayLetterSound(&letter), "PlayLetterSound");
}

engine::Routine ItemLetterBoard::PlayLetterSound(Letter* letter) {
  co_await engine::WaitSeconds{kLetterSoundDelay};
  auto clip =
      world().resources().LoadClip(letterSoundPath(ruAlphabet::firstLetter(letter->letterText->text)));
  playOnSource(clip);
  // The count is read after the delay, not at the tap: a wrong tap has set it to 0, so its letter
  // sounds without praise.
  if (_foundCount < kFindsBeforePraise) co_return;
  co_await engine::WaitSeconds{clip ? clip->length : 0};
  if (!correctSfx.empty() && audioSource)
    audioSource->PlayOneShot(correctSfx[world().random().Range(0, static_cast<int>(correctSfx.size()))]);
}

// Unlike ResetGame, this keeps the stars and _lvlPassed, which belong to the whole play.
void ItemLetterBoard::StartNewRound() {
  _currentWordIndex = 0;
  ClearLvl();
  StartGame();
}

void ItemLetterBoard::ClearLvl() {
  // The tiles are unmarked through these lists, so this has to come before the lists are emptied.
  for (auto* list : {&correctLetters, &foundLetters})
    for (Letter* tile : *list) {
      tile->Founded = tile->CorrectLetter = false;
      tile->SetSelected(false, foundColor());
    }
  _foundCount = 0;
  _gaemEnd = false;
  _currentWord.clear();
  _answer.clear();
  showAnswer();
  correctLetters.clear();
  foundLetters.clear();
}

void ItemLetterBoard::showAnswer() { answerText->text = utf8::encode(_answer); }

void ItemLetterBoard::playOnSource(std::shared_ptr<engine::AudioClip> clip) {
  if (!audioSource) return;
  audioSource->clip = std::move(clip);
  audioSource->Play();
}

void ItemLetterBoard::PlayMainLetter() {
  if (correctLetters.empty() || !audioSource) return;
  audioSource->Stop();
  playOnSource(world().resources().LoadClip(letterSoundPath(correctLetters.front()->LetterChar)));
}

void ItemLetterBoard::PlayWordName() {
  // The picture is set before the index moves on, so it matches the name about to play. With three
  // words the index runs 0, 1, 2, 0; with only two names, the third word plays the first name
  // again.
  SetLvlImage();
  if (audioSource) audioSource->Stop();
  if (!hasLevel() || level().wordName.empty()) return;
  const auto& names = level().wordName;
  playOnSource(names[static_cast<size_t>(_currentWordIndex) % names.size()]);
  _currentWordIndex =
      _currentWordIndex + 1 >= static_cast<int>(level().words.size()) ? 0 : _currentWordIndex + 1;
}

void ItemLetterBoard::ExitToMenu() {
  // When the victory is shown instead, the hand-over key keeps its value and the scene is not
  // reloaded.
  if (leaveGame::victoryShownInstead()) return;
  engine::PlayerPrefs::store().SetInt(kItemGame.handOverKey, 0);
  world().LoadScene(0);
}

void ItemLetterBoard::BackToLetterPanel() { leaveGame::toLetterPanel(gameObject(), _currentLvl); }
