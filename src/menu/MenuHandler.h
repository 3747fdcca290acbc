#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/PathGames.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/LevelLauncher.h"
#include "menu/NewLetterBanner.h"
#include "menu/StickerReward.h"

// The main menu's controller on scene 0: reopens the panel a mini-game handed over, keeps the learning
// path (frontier letter, current letter, the game panel's texts), books victories and grants stickers.
// Fields under "scene" are references set by the scene builder.
class MenuHandler : public engine::Component {
 public:
  static engine::Ref<MenuHandler> Instance;

  // --- scene ---------------------------------------------------------------------------------------
  int openStickerCount = 3;
  int kidsGamesPrice = 6;
  std::vector<engine::Ref<LevelLauncher>> lvlSpawner;  // the four games, in the order of their buttons
  // Games beside the path (writing the letter): bound and marked like the four, counted nowhere.
  std::vector<engine::Ref<LevelLauncher>> sideSpawners;
  engine::Ref<engine::Button> boardLetterButton;
  engine::Ref<engine::Button> _nextLevelButton, _prefLevelButton;
  engine::Ref<engine::ParticleSystem> pnConfetti;
  engine::Ref<engine::GameObject> victoryPn;
  engine::Ref<engine::GameObject> letterGamePn;
  engine::Ref<engine::GameObject> pathGamePn;
  engine::Ref<engine::GameObject> pnGameLevels;
  engine::Ref<engine::GameObject> pnGame;
  engine::Ref<engine::GameObject> scratchLvl, findWordPn, kidsGamesPn;
  engine::Ref<engine::GameObject> starInfo;
  std::vector<engine::Ref<engine::Animator>> fireworks;
  std::shared_ptr<engine::AudioClip> fireworkSfx;
  std::shared_ptr<engine::AudioClip> nextLevelMusic;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Text> stickerCountTxt;
  engine::Ref<engine::Text> victoryText, victoryLearnedLetter;
  engine::Ref<engine::Text> allStarCount, allStarCount2;
  engine::Ref<engine::Text> progress;
  engine::Ref<engine::Text> currentWord, currentWord2;
  engine::Ref<engine::Text> mainMenuProgressText;  // its parent is shown only while something is passed
  engine::Ref<engine::Text> starsText, wordProgressTxt, leftText, rightText;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Button> cancelMenu;
  engine::Ref<StickerReward> stickerReward;      // shows the stickers that a reward opens
  engine::Ref<NewLetterBanner> newLetterBanner;  // shows a newly opened letter large
  // The catalogue's sticker counter, as stickerCountTxt; its parent (the badge) is shown while it counts.
  engine::Ref<engine::Text> stickerCountBadge;

  // --- run-time state ------------------------------------------------------------------------------
  int CurrentLevelIndex = 0;
  int frontier() const { return _lastLevelIndex; }
  // The last win booked: its game (null before any, or for a script's game of another prefix) and the
  // letter index (-1 before any).
  const PathGame* victoryGame() const { return _victoryGame; }
  int victoryLetter() const { return _victoryLetter; }

  // --- start-up and routing (MenuHandler.cpp) ------------------------------------------------------
  // Writes 0 to every hand-over key, saving after each.
  static void ClearMenuPrefKey();
  void ReturnHome();
  void LoadScene(int index);
  void ClearGame();

  // --- the learning path (learning_path.cpp) -------------------------------------------------------
  void SetProgressTxt();
  void SetCurrentLevel(int level);
  // Shows the game panel pnGame at that letter with fresh star counts (for a game left by the Back key).
  void ShowLetterPanel(int letterIndex);
  void RemoveStars();
  // What the game panel says: the letter, how many games are left (or that all are passed), and to
  // choose a game.
  std::vector<std::string> letterPanelTask() const;
  void LoadKidGame(engine::GameObject* panel);

  // --- victory (victory.cpp) -----------------------------------------------------------------------
  // A game's third star at a letter: the win is booked and the victory panel follows the game's delay.
  void winGame(PathGameId game, const std::string& letter, int letterIndex, bool alreadyPassed);
  // The same for a script, which names the game by its star prefix and gives the delay and the title shown.
  void VictoryPn(float delay, std::string letter, std::string lvlKey, std::string gameName,
                 int currentLvlIndex, bool alreadyPassed);
  void StartFireworkAnimationSlideShow(float delay);
  // Between a game's third star and its victory panel: shows the panel at once and says true, so that
  // leaving the game in that moment does not lose the victory.
  bool ShowPendingVictory();
  // stickers.cpp: the sticker labels, "placed/earned"
  void showStickerCount();
  // The passed-levels lines of the menu and the catalogue, from the stored stars (a star earned in a
  // game shows there before the scene is loaded anew).
  void showProgress();

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void reopenHandedOverPanel();
  void playLetterSound(char16_t letter);
  void playBoardLetter();

  void SetCurrentWord(int first, int second, int third, int four);
  void celebrateNewLetter();
  void OpenLevel();
  void nextLetter();
  void previousLetter();
  void showLetter(int index);
  void selectLetter(int level);
  void RefreshData(int currentWordIndex);
  void showGamesLeft();
  int gamesLeftAt(int letterIndex) const;
  void sayLetterPanel();
  void explainRefusedStep(bool next);
  void showStarBalance();
  void bindLaunchers(int currentWordIndex);
  int storedStars(const LevelLauncher& launcher, int letterIndex) const;
  int launcherCount() const { return static_cast<int>(lvlSpawner.size()); }

  void bookVictory(const PathGame* game, float delay, const std::string& letter,
                   const std::string& starPrefix, const std::string& title, int currentLvlIndex,
                   bool alreadyPassed);
  engine::Routine FireworkAnimation(float delay);

  // stickers.cpp
  void grantStickerReward();
  void OpenNewStickers();
  engine::Routine ShowStickerReward(int first, float jingleSeconds);

  bool _victoryPending = false;  // a win is booked and its panel not yet shown
  const PathGame* _victoryGame = nullptr;
  int _victoryLetter = -1;
  int _starLeftCount = 0;
  char16_t _currentLetter = u'А';
  int _lastLevelIndex = 0;
};
