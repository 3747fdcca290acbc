#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/LevelLauncher.h"

// Says why a letter of the catalogue is locked: the letter to finish first, with the games already passed
// there, and the letter that finishing it opens; it speaks the first game still to play at that letter,
// with the letter named as that game names it.
class LockedLetterNote : public engine::Component {
 public:
  engine::Ref<engine::Text> finishLetter, opensLetter;
  std::vector<engine::Ref<LevelLauncher>> launchers;             // the four games, in button order
  std::vector<engine::Ref<engine::GameObject>> gamePassedMarks;  // one per game
  std::vector<std::string> gameTasks;  // one per game: the phrase key of its task ("task_trace")
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Button> finishButton;
  std::function<void(int letterIndex)> openLetter;  // opens the letter's game panel
  // The clip that says the letter is closed until that one is finished ("Music/Say/letter_locked/Б").
  std::function<std::string(int finishIndex)> lockedClip;

  void Show(int lockedIndex, int finishIndex);
  // What the note says first, for the help buttons to say again.
  std::vector<std::string> explanation() const;
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Explain(int finishIndex);
  int firstGameToPlay(int letterIndex) const;
  int _finishIndex = 0;
};
