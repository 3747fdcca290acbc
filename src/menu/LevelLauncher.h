#pragma once
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// What the menu needs of a mini-game launcher: its star prefix, its play button, its passed mark and
// letter label, and the operation that opens its game at a letter. The launchers themselves live with
// the games (games/letters/LevelSpawner.h).
class LevelLauncher : public engine::Component {
 public:
  engine::Ref<engine::Button> PlayGame;
  std::string levelKey;
  engine::Ref<engine::Text> lastOpenLetter;
  engine::Ref<engine::GameObject> PassGameImage;

  virtual void LvlClicked(int i1) = 0;
};
