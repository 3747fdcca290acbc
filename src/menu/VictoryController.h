#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

// On the victory panel: the buttons behind it cannot be pressed while it is up.
class VictoryController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> buttons;

  void OnEnable() override { setInteractable(false); }
  void OnDisable() override { setInteractable(true); }

 private:
  void setInteractable(bool interactable);
};
