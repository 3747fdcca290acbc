#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsSettings.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "games/letters/LetterPath.h"
#include "games/letters/LetterTile.h"

// The letter path game: the child traces the path of the level's letter across a board of letter tiles.
// Three traced paths, each on a freshly chosen prepared path and the next picture, win the level.
class LetterBoard : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerUpHandler {
 public:
  static engine::Ref<LetterBoard> Instance;

  engine::Color starColor{1, 0.8f, 0.1f, 1};
  engine::Color wrongPathColor{0.9f, 0.2f, 0.2f, 1};
  std::vector<engine::Ref<engine::Image>> stars;    // three
  std::shared_ptr<engine::Sprite> starSprite;       // the picture of an earned star
  std::shared_ptr<engine::Sprite> emptyStarSprite;  // and of one still to earn
  engine::Ref<engine::GameObject> gamePn;           // the game's panel, left by the Back key
  engine::Ref<engine::Text> mainLetter;
  engine::Ref<engine::Text> selectedLetters;
  engine::Color startLetterColor{0.1f, 0.6f, 0.1f, 1};
  engine::Color endLetterColor{0.85f, 0.1f, 0.1f, 1};
  engine::Ref<engine::Image> lvlImage;
  engine::Ref<engine::Button> lvlImageButton;
  engine::Ref<engine::Button> mainLetterButton;
  float imageWidth = 400;
  std::shared_ptr<engine::AudioClip> wrongPath;
  std::vector<std::shared_ptr<engine::AudioClip>> correctSfx;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<LetterPath> paths;
  std::vector<engine::Ref<LetterTile>> letterTiles;
  LevelsSettings _settings;

  bool GameEnd = false;
  bool CanDrag() const { return _canDrag; }

  void StartLevel();
  bool CheckCanSelectTile(int tileIndex) const;
  void AddSelectedLetter(LetterTile& letterTile);
  void WrongPath(LetterTile& letterTile);
  // Writes "PathGameLvl" = 1 and loads scene 0, which opens this game again: it starts the level anew.
  void ExitToMenu();
  // The Back key: leaves for the letter's game panel without a reload.
  void BackToLetterPanel();
  // The position of the tile in letterTiles.
  int tileIndex(const LetterTile& tile) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(engine::PointerEvent&) override;
  void OnBeginDrag(engine::PointerEvent&) override;
  void OnDrag(engine::PointerEvent&) override;
  void OnEndDrag(engine::PointerEvent&) override;
  void OnPointerUp(engine::PointerEvent&) override;

 private:
  const Level& level() const { return _settings.levels[_currentLvl]; }
  bool hasLevel() const;
  void ResetGame();
  void SetLvlImage();
  void InitRandomLetters();
  void ClearTiles();
  bool AllPathPassed() const;
  void StartNewRound();
  engine::Routine SetWrongPathColor(LetterTile* tile);
  void PathCompleted();
  void EarnStar();
  void PlayLetterSound(char16_t letter);
  void PlayWordName();
  void AllowDrag();
  void StopDrag();

  engine::Ref<engine::GridLayout> gridLayout;
  std::vector<char16_t> ruAlphabet;
  char16_t ruValue = 0;
  std::vector<LetterTile*> _curretnPath;
  std::vector<LetterTile*> selectedLetterTiles;
  bool _canDrag = false;
  bool _pathPaused = false;
  bool _lvlPassed = false;
  int _currentLvl = 0;
  int _currentRound = 0;
  int _currentWordIndex = 0;
  int _currentStarCount = 0;
};
