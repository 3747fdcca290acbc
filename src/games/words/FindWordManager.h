#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsSettings.h"
#include "engine/async.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Find the word: one letter and a row of picture cards, exactly one of them a word of that letter. A right
// tap earns a star and moves on to the letter's next word; a wrong tap says what was tapped, asks again
// and deals the same word among new cards. The third star wins the level.
class FindWordManager : public engine::Component {
 public:
  float width = 380;     // of a card's picture; its height follows the picture's proportions
  float _timeDelay = 1;  // seconds from the start of a round's setup to its cards
  engine::Color starColor{1, 0.76f, 0.18f, 1};
  engine::Color normalColor = engine::Color::white();
  engine::Color correctButton{0.55f, 0.9f, 0.55f, 1};
  engine::Color wrongButton{1, 0.6f, 0.6f, 1};
  engine::Ref<engine::Text> findLetter;
  std::vector<engine::Ref<engine::Image>> stars;
  std::shared_ptr<engine::Sprite> starSprite,
      emptyStarSprite;  // an earned star's picture, and a star to earn
  engine::Color emptyStarColor = engine::Color::white();
  std::vector<engine::Ref<engine::Text>> wordText;    // per card slot
  std::vector<engine::Ref<engine::Image>> wordImage;  // per card slot
  std::vector<engine::Ref<engine::Button>> buttons;   // per card slot
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> wrongSfx;   // a wrong tap
  std::shared_ptr<engine::AudioClip> wrongSfx2;  // a right tap
  std::shared_ptr<engine::AudioClip> waitSfx;    // a card tapped while the answer before is told
  std::vector<std::shared_ptr<engine::AudioClip>> correctSfx;
  LevelsSettings _settings;

  // The letter looked for, spoken once more (the letter's button).
  void SayLetter();
  // A card that takes no answer now answers the tap with a soft click.
  void RefusedTap();
  // Leaves for the menu by loading scene 0.
  void ExitToMenu();
  // The Back key: back to the letter's game panel; the round is dropped, the stars earned stay.
  void LeaveToLetterPanel();

  void OnEnable() override;
  void OnDisable() override;

  int currentWord() const { return _currentWord; }
  int starCount() const { return _currentStarCount; }
  int levelIndex() const { return _currentLvlIndex; }

  // The level being played, whose letter is asked for.
  const Level& currentLevel() const { return _currentLevel; }

 private:
  void StartGame();
  engine::Task SetWords();
  void dealCards();
  void dealWrongCards(std::vector<int> slots);
  void showCard(int slot, const Level& level, int word);
  void CorrectWord(engine::Button* button);
  void WrongWord(engine::Button* button, Level lvl, int word);
  void answered(engine::Button* button, engine::Color color);
  void setCardsInteractable(bool interactable);
  void hideCards(const engine::Button* except = nullptr);
  void resetStars();
  std::shared_ptr<engine::AudioClip> letterClip(const Level& level);
  void playOnce(std::shared_ptr<engine::AudioClip> clip);
  engine::Routine PlayLetterAndWord(float delay, Level lvl, int wordIndex, bool isWrong);
  engine::Routine StartNewRound(float time);

  Level _currentLevel;
  int _currentLvlIndex = 0;
  int _currentStarCount = 0;
  int _currentWord = 0;
  bool _canClick = false;
  bool _lvlPassed = false;
  // Counts activations and departures, so that a setup still waiting when the game is left, or opened
  // again, stops there.
  int _activation = 0;
};
