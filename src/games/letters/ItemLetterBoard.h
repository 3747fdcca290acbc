#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsSettings.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/letters/Letter.h"

// The find-the-letter game: the child finds every copy of the level's letter among a field of letter
// tiles. Each found copy fills the next dash of the answer line; a wrong tap starts the attempt anew on
// the same tiles. All copies found earn a star and, a second later, a new deal; three stars win the level.
class ItemLetterBoard : public engine::Component {
 public:
  static engine::Ref<ItemLetterBoard> Instance;

  int wordCount = 3;  // targets per round, from 1 to the number of tiles
  engine::Color starColor{1, 0.8f, 0.1f, 1};
  std::vector<engine::Ref<engine::Image>> stars;    // three
  std::shared_ptr<engine::Sprite> starSprite;       // the picture of an earned star
  std::shared_ptr<engine::Sprite> emptyStarSprite;  // and of one still to earn
  engine::Ref<engine::Text> letterTxt;
  engine::Ref<engine::Text> answerText;
  engine::Ref<engine::Image> lvlImage;
  engine::Ref<engine::Button> lvlImageButton;
  engine::Ref<engine::Button> mainLetterButton;
  float imageWidth = 400;
  std::vector<std::shared_ptr<engine::AudioClip>> correctSfx;
  std::vector<engine::Ref<Letter>> letters;
  LevelsSettings _settings;

  void CorrectWord(Letter& letter);
  void WrongLetter(Letter& letter);
  // Writes "ActiveWordLvlPn" = 0 and loads scene 0: the plain main menu.
  void ExitToMenu();
  // The Back key: leaves for the letter's game panel without a reload.
  void BackToLetterPanel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Level& level() const { return _settings.levels[_currentLvl]; }
  bool hasLevel() const;
  // The level's letter; without level data, the letter of the level's index.
  std::string levelWord() const;
  engine::Color foundColor() const;
  int targetCount() const;
  void ResetGame();
  void StartGame();
  void SetLvlImage();
  void InitRandomLetters();
  void SpawnCorrectLetters();
  void ClearLvl();
  void StartNewRound();
  void RoundComplete();
  void showAnswer();
  void playOnSource(std::shared_ptr<engine::AudioClip> clip);
  void PlayMainLetter();
  void PlayWordName();
  engine::Routine PlayLetterSound(Letter* letter);

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<char16_t> ruAlphabet;
  std::u16string _currentWord;
  std::u16string _answer;  // the answer line as it is shown
  std::vector<Letter*> correctLetters;
  std::vector<Letter*> foundLetters;
  int _foundCount = 0;
  bool _gaemEnd = false;
  bool _lvlPassed = false;
  int _currentLvl = 0;
  int _currentStarCount = 0;
  int _currentWordIndex = 0;
};
