#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/LevelLauncher.h"

// Says why a letter of the catalogue is locked: the locked letter beside the letter to finish first, with
// the games already passed there, and it speaks the first game still to play at that letter and the letter.
class LockedLetterNote : public engine::Component {
 public:
  engine::Ref<engine::Text> lockedLetter, finishLetter;
  std::vector<engine::Ref<LevelLauncher>> launchers;             // the four games, in button order
  std::vector<engine::Ref<engine::GameObject>> gamePassedMarks;  // one per game
  std::vector<std::shared_ptr<engine::AudioClip>> gamePrompts;   // one per game
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Button> finishButton;
  std::function<void(int letterIndex)> openLetter;  // opens the letter's game panel

  void Show(int lockedIndex, int finishIndex);
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Explain(int finishIndex);
  int firstGameToPlay(int letterIndex) const;
  int _finishIndex = 0;
};
