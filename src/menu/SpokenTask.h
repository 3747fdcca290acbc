#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class World;
}

// What a screen wants of the child, said aloud. It sits on the screen's panel: when the panel opens, the
// guide voice says it as soon as this screen is the topmost one with a task, and the owl and the help
// buttons say the topmost screen's task again.
class SpokenTask : public engine::Component {
 public:
  std::vector<std::string> phrases;                   // clips ("Music/Say/catalogue"), said in turn
  std::function<std::vector<std::string>()> compose;  // when set, asked for the clips each time instead
  // What the help buttons say, where they say more than the screen says when it opens (the menu's
  // greeting, and every button explained on request); empty: the same clips.
  std::vector<std::string> helpPhrases;
  // False where the screen speaks for itself when it opens (a game's launcher says its prompt): the
  // task is then only said again on request. A task without phrases keeps the screens under it quiet.
  bool sayOnOpen = true;

  std::vector<std::string> clips() const;
  std::vector<std::string> helpClips() const { return helpPhrases.empty() ? clips() : helpPhrases; }
  // Opened and not yet said.
  bool pending() const { return pending_; }
  void markSaid() { pending_ = false; }

  void OnEnable() override;
  void OnDisable() override;

  // The task of the topmost open screen (the last in drawing order), or null.
  static SpokenTask* topmost(const engine::World& world);
  // Counts the tasks opened and closed: whoever follows the topmost looks again when it moves.
  static unsigned long changes() { return changes_; }

 private:
  bool pending_ = false;
  static inline unsigned long changes_ = 0;
};
