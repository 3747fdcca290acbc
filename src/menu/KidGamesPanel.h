#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "menu/LevelLauncher.h"

// The kid-games panel: each time it opens, its launchers' buttons start their games with the letter of
// the game panel, and the child sees how many stars there are to spend.
class KidGamesPanel : public engine::Component {
 public:
  std::vector<engine::Ref<LevelLauncher>> launchers;
  engine::Ref<engine::Text> balanceText;

  void OnEnable() override;
};
