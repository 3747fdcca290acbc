#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsSettings.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/text.h"

// One letter of the scratch game: the share of its cover to erase, its shape (the cover and the letter
// pictures) and its outline.
struct ScratchLetter {
  float scratchProgress = 0.7f;
  std::shared_ptr<engine::Sprite> letter;
  std::shared_ptr<engine::Sprite> letterBorder;
};

// Scratch letters: the child scratches the level's letter free three times in a row. A scratched card
// turns the letter to its finished colour, shows and says a word of the letter and earns a star; the
// next-letter button leads to the next card, and the third card wins the level.
class ScratchCardCreator : public engine::Component {
 public:
  static engine::Ref<ScratchCardCreator> Instance;

  engine::Color _vowelsColor{1, 0.0441f, 0.3012f, 1};
  engine::Ref<engine::Button> nextLetter;
  engine::Color starColor{1, 0.76f, 0.18f, 1};
  engine::Color completeColor{1, 0.62f, 0.1f, 1};
  std::vector<engine::Color> scratchColors;
  std::vector<engine::Ref<engine::GameObject>> letterObject;
  std::vector<engine::Ref<engine::Image>> stars;
  std::shared_ptr<engine::Sprite> starSprite,
      emptyStarSprite;  // an earned star's picture, and a star to earn
  engine::Color emptyStarColor = engine::Color::white();
  std::vector<ScratchLetter> letters;  // one per level
  std::vector<engine::Ref<engine::Image>> fullLetterImage;
  std::vector<engine::Ref<engine::Image>> letter;
  std::vector<engine::Ref<engine::Image>> scratchedLetter;
  std::vector<engine::Ref<engine::Image>> wordImages;
  std::vector<engine::Ref<engine::ScratchCard>> scratchCardManager;
  std::vector<engine::Ref<engine::Text>> wordText;
  std::vector<std::shared_ptr<engine::AudioClip>> correctSfx;
  LevelsSettings _settings;

  // The letter being played; its threshold is the one the cards complete at.
  ScratchLetter scratchLetter;

  void StartGame();
  void WordScratchCompleted(int wordScratchIndex);
  void ExitToMenu();
  // The Back key: back to the letter's game panel; the round is dropped, the stars earned stay.
  void LeaveToLetterPanel();

  void Awake() override;
  void OnEnable() override;

  int starCount() const { return _currentStarCount; }
  int levelIndex() const { return _currentLvlIndex; }

 private:
  void paintLetters();
  void resetLooks();
  void NextLetterClicked();
  std::shared_ptr<engine::AudioClip> letterClip() const;
  engine::Routine PlayFindLetterSound(int index);
  engine::Routine ActiveNextLetter(int wordScratchIndex);

  engine::Ref<engine::AudioSource> audioSource;
  Level _currentLvl;
  int _currentLvlIndex = 0;
  int _currentStarCount = 0;
  int _wordScratchIndex = 0;
  bool _lvlPassed = false;
};
