/*
 * Runs a tracing game on a grid of letter tiles, where the player drags over the tiles that carry
 * the level's letter. Enabling the board resets it and calls StartLevel, which picks the letter
 * and has InitRandomLetters lay a path of it among other letters. A stroke then grows through
 * AddSelectedLetter until AllPathPassed holds, or breaks off in WrongPath, which flashes and
 * clears it. PathCompleted earns a star and either wins the level or schedules StartNewRound. Two
 * flags guard the stroke: GameEnd keeps a finished one on show, and _pathPaused holds off input
 * during the flash.
 */
#include "games/letters/LetterBoard.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/PathGames.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "games/answer_record.h"
#include "games/earned_star.h"
#include "games/letters/leave_game.h"
#include "menu/LetterSound.h"
#include "menu/MenuHandler.h"

engine::Ref<LetterBoard> LetterBoard::Instance;

namespace {
constexpr const PathGame& kGame = pathGame(PathGameId::Path);
constexpr float kPitchStep = 0.1f;
constexpr float kWrongFlashSeconds = 0.5f;
constexpr float kNextRoundSeconds = 1;
// Tiles are measured in world units of this many canvas points; with it the neighbour test lets a tile
// reach the tiles beside, above and below it, but not the diagonal ones.
constexpr float kCanvasPointsPerUnit = 180;

}  // namespace

void LetterBoard::Awake() {
  if (!Instance || Instance.get() == this)
    Instance = this;
  else
    world().Destroy(gameObject());
  gridLayout = gameObject().GetComponent<engine::GridLayout>();
  if (mainLetterButton)
    mainLetterButton->onClick.AddListener([this] {
      // The path's tiles all show the level's letter, so the first one will do. It is looked up at
      // the click because no path is chosen yet when the listener is added.
      if (!_curretnPath.empty()) PlayLetterSound(_curretnPath.front()->Letter);
    });
  if (lvlImageButton) lvlImageButton->onClick.AddListener([this] { PlayWordName(); });
}

void LetterBoard::OnEnable() {
  loadLevelsOnce(_settings.levels, world().resources());
  // Must come before StartLevel, which erases the level's letter from the alphabet refilled here.
  ResetGame();
  MenuHandler::ClearMenuPrefKey();
  StartLevel();
  engine::PlayerPrefs::store().SetInt(kGame.handOverKey, 1);
  if (!hasLevel())
    std::cerr << "letter path game: no level " << _currentLvl << " in levels.json ("
              << _settings.levels.size() << " levels); playing its letter without pictures\n";
}

// The next round of a game that was left does not come.
void LetterBoard::OnDisable() { CancelInvoke(); }

// Every activation starts a new game: nothing of an earlier one on this board (the round, the stars, a
// stroke, a flash, the path's letters) is left over.
void LetterBoard::ResetGame() {
  GameEnd = false;
  _canDrag = _pathPaused = _lvlPassed = false;
  _currentRound = _currentWordIndex = _currentStarCount = 0;
  ruAlphabet.assign(ruAlphabet::kLetters.begin(), ruAlphabet::kLetters.end());
  _curretnPath.clear();
  selectedLetterTiles.clear();
  // InitRandomLetters marks the tiles of its path but does not unmark the others, so marks of an
  // abandoned round have to go here.
  for (const auto& tile : letterTiles) {
    tile->CorrectLetter = false;
    tile->SetSelected(false, engine::Color::white());
  }
  if (audioSource) audioSource->setPitch(1);
  for (auto& star : stars) {
    star->sprite = emptyStarSprite;
    star->color = engine::Color::white();
  }
}

void LetterBoard::StartLevel() {
  selectedLetters->text = "";
  _currentLvl = engine::PlayerPrefs::store().GetInt(kGame.letterKey, 0);
  // Without level data the stored number itself picks the letter, clamped into the alphabet: -1
  // gives letter 0.
  ruValue = hasLevel() ? ruAlphabet::firstLetter(level().word)
                       : ruAlphabet::at(std::clamp(_currentLvl, 0, ruAlphabet::kCount - 1));
  mainLetter->text = ruAlphabet::toUtf8(ruValue);
  SetLvlImage();
  // With the level's letter taken out before the tiles are filled, no tile off the path can show
  // it. In a later round of the same letter it is already gone and there is nothing to erase.
  if (auto it = std::find(ruAlphabet.begin(), ruAlphabet.end(), ruValue); it != ruAlphabet.end())
    ruAlphabet.erase(it);
  InitRandomLetters();
  if (gameStars::won(kGame.starPrefix, _currentLvl)) _lvlPassed = true;
}

bool LetterBoard::hasLevel() const {
  return _currentLvl >= 0 && _currentLvl < static_cast<int>(_settings.levels.size());
}

void LetterBoard::SetLvlImage() {
  if (!lvlImage || !hasLevel()) return;
  const auto& sprites = level().sprites;
  // A level with two pictures shows none in the third round, when _currentRound is 2.
  lvlImage->sprite = _currentRound < static_cast<int>(sprites.size()) ? sprites[_currentRound] : nullptr;
  // The game cannot read a picture's pixel size, so the box is square and the image keeps its aspect.
  lvlImage->gameObject().rect.size = {imageWidth, imageWidth};
}

void LetterBoard::InitRandomLetters() {
  const auto& chosen = paths[world().random().Range(0, static_cast<int>(paths.size()))].pathTiles;
  _curretnPath.clear();
  for (const auto& tile : chosen) _curretnPath.push_back(tile.get());
  for (const auto& tile : letterTiles)
    if (std::find(_curretnPath.begin(), _curretnPath.end(), tile.get()) == _curretnPath.end())
      tile->ShowLetter(ruAlphabet[world().random().Range(0, static_cast<int>(ruAlphabet.size()))], engine::Color::black());
  for (LetterTile* tile : _curretnPath) {
    tile->ShowLetter(ruValue, engine::Color::black());
    tile->CorrectLetter = true;
  }
  // Needs a path of at least one tile; on a path of exactly one, the end colour replaces the start
  // colour.
  _curretnPath.front()->SetLetterColor(startLetterColor);
  _curretnPath.back()->SetLetterColor(endLetterColor);
}

int LetterBoard::tileIndex(const LetterTile& tile) const {
  auto it = std::find(letterTiles.begin(), letterTiles.end(), &tile);
  return static_cast<int>(it - letterTiles.begin());
}

// The first tile of a stroke may lie anywhere; a later one must be near the last tile taken. The
// limit comes to the cell width plus 18 canvas points: with cells of 180 set edge to edge, a side
// neighbour at 180 is under 198, while a diagonal one at about 255 is not.
bool LetterBoard::CheckCanSelectTile(int tileIndex) const {
  if (selectedLetterTiles.empty()) return true;
  engine::Vec2 a = selectedLetterTiles.back()->gameObject().worldCenter();
  engine::Vec2 b = letterTiles[tileIndex]->gameObject().worldCenter();
  float distance = std::hypot(a.x - b.x, a.y - b.y) / kCanvasPointsPerUnit;
  return distance < gridLayout->cellSize.x / kCanvasPointsPerUnit + 0.1f;
}

void LetterBoard::AddSelectedLetter(LetterTile& letterTile) {
  if (_pathPaused) return;
  selectedLetters->text += ruAlphabet::toUtf8(letterTile.Letter);
  audioSource->PlayOneShot(letterTile.selectSfx);
  // The pitch climbs with the stroke, from 1 to 1.3 after three tiles, until the stroke is
  // cleared, fails or completes.
  audioSource->setPitch(audioSource->pitch() + kPitchStep);
  if (selectedLetterTiles.empty()) PlayLetterSound(letterTile.Letter);
  letterTile.SetSelected(true, hasLevel() ? level().backGroundColor : Level{}.backGroundColor);
  // The tile must be both selected and in the list before AllPathPassed looks, or the last tile
  // would not complete the path.
  selectedLetterTiles.push_back(&letterTile);
  if (AllPathPassed()) PathCompleted();
}

void LetterBoard::PathCompleted() {
  // Set first, so that lifting the finger, which ends in ClearTiles, does not wipe the finished
  // path.
  GameEnd = true;
  recordAnswer(world(), kGame.starPrefix, _currentLvl, true);
  audioSource->setPitch(1);
  if (!correctSfx.empty())
    audioSource->PlayOneShot(correctSfx[world().random().Range(0, static_cast<int>(correctSfx.size()))]);
  EarnStar();
  if (_currentStarCount == kStarsToWin) {
    if (MenuHandler::Instance)
      MenuHandler::Instance->winGame(kGame.id, ruAlphabet::toUtf8(ruValue), _currentLvl, _lvlPassed);
  } else {
    Invoke("StartNewRound", kNextRoundSeconds, [this] { StartNewRound(); });
  }
}

void LetterBoard::EarnStar() {
  _currentStarCount =
      earnStar(_currentStarCount, kGame.starPrefix, _currentLvl, stars, starSprite, starColor);
}

void LetterBoard::WrongPath(LetterTile& letterTile) {
  if (_pathPaused) return;
  recordAnswer(world(), kGame.starPrefix, _currentLvl, false);
  selectedLetters->text = "";
  audioSource->setPitch(1);
  _pathPaused = true;
  world().audio().playFree(wrongPath);
  _canDrag = false;
  PlayLetterSound(letterTile.Letter);
  StartRoutine(SetWrongPathColor(&letterTile), "SetWrongPathColor");
}

engine::Routine LetterBoard::SetWrongPathColor(LetterTile* tile) {
  for (LetterTile* selected : selectedLetterTiles) selected->SetSelected(true, wrongPathColor);
  // The wrong tile is not in the stroke's list, so it is coloured separately; ClearTiles resets it
  // too, as it goes through the whole board.
  tile->SetSelected(true, wrongPathColor);
  co_await engine::WaitSeconds{kWrongFlashSeconds};
  ClearTiles();
  _pathPaused = false;
}

// Tests coverage, not order: a path traced from its end to its start counts as well. One selected
// tile off the path is enough to fail it.
bool LetterBoard::AllPathPassed() const {
  return std::all_of(selectedLetterTiles.begin(), selectedLetterTiles.end(),
                     [](LetterTile* t) { return t->CorrectLetter; }) &&
         std::all_of(_curretnPath.begin(), _curretnPath.end(), [](LetterTile* t) { return t->Selected; });
}

void LetterBoard::ClearTiles() {
  if (GameEnd) return;
  selectedLetters->text = "";
  audioSource->setPitch(1);
  selectedLetterTiles.clear();
  for (const auto& tile : letterTiles) tile->SetSelected(false, engine::Color::white());
}

void LetterBoard::StartNewRound() {
  _currentWordIndex = 0;
  _canDrag = false;
  ++_currentRound;
  ClearTiles();
  // GameEnd is still set here, so ClearTiles has returned without doing anything, and this loop
  // resets the finished stroke's tiles.
  for (LetterTile* tile : selectedLetterTiles) {
    tile->CorrectLetter = false;
    tile->SetSelected(false, engine::Color::white());
  }
  selectedLetters->text = "";
  _curretnPath.clear();
  selectedLetterTiles.clear();
  GameEnd = false;
  StartLevel();
}

void LetterBoard::ExitToMenu() {
  if (leaveGame::victoryShownInstead()) return;
  engine::PlayerPrefs::store().SetInt(kGame.handOverKey, 1);
  world().LoadScene(0);
}

void LetterBoard::BackToLetterPanel() {
  if (gamePn) leaveGame::toLetterPanel(*gamePn, _currentLvl);
}

void LetterBoard::PlayLetterSound(char16_t letter) {
  world().audio().playFree(world().resources().LoadClip(letterSoundPath(letter)));
}

void LetterBoard::PlayWordName() {
  SetLvlImage();
  audioSource->Stop();
  if (!hasLevel() || level().wordName.empty()) return;
  const auto& names = level().wordName;
  world().audio().playFree(names[_currentWordIndex % names.size()]);
  // The index wraps at the number of words, the clip at the number of clips: three words with two
  // clips play clips 0, 1, 0 and then start over.
  _currentWordIndex = _currentWordIndex + 1 >= static_cast<int>(level().words.size()) ? 0 : _currentWordIndex + 1;
}

void LetterBoard::AllowDrag() {
  // Drag events keep calling this, so a finger still moving when the flash ends can draw again
  // without being lifted.
  if (!_pathPaused) _canDrag = true;
}

void LetterBoard::StopDrag() {
  if (_pathPaused) return;
  _canDrag = false;
  ClearTiles();
}

void LetterBoard::OnPointerClick(engine::PointerEvent&) { AllowDrag(); }
void LetterBoard::OnBeginDrag(engine::PointerEvent&) { AllowDrag(); }
void LetterBoard::OnDrag(engine::PointerEvent&) { AllowDrag(); }
void LetterBoard::OnEndDrag(engine::PointerEvent&) { StopDrag(); }
void LetterBoard::OnPointerUp(engine::PointerEvent&) { StopDrag(); }
