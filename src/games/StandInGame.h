#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Stands in for a mini-game of the learning path until the real game is built: it keeps the game's
// contract with the menu (hand-over key on opening and on exit, stars only ever raised, victory at the
// third star), and a button earns the stars that the game's rounds will earn.
class StandInGame : public engine::Component {
 public:
  std::string lvlKey;        // the star prefix, the same as the launcher's
  std::string gameName;      // shown on the victory panel
  std::string levelPrefKey;  // where the launcher hands over the letter ("LetterPathGameLvl")
  std::string handOverKey;   // written 1 on opening ("PathGameLvl")
  int handOverOnExit = 1;    // what the exit control writes under handOverKey
  bool saveHandOver = false;
  float victoryDelay = 2;
  engine::Ref<engine::Text> letterText;
  std::vector<engine::Ref<engine::Image>> starImages;
  std::shared_ptr<engine::Sprite> starOn, starOff;
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> starSfx;

  void EarnStar();
  void ExitToMenu();
  void OnEnable() override;

 private:
  void writeHandOver(int value);
  void showStars();

  int _currentLvl = 0;
  int _currentStarCount = 0;
  bool _lvlPassed = false;  // the letter held three stars before this play
};
