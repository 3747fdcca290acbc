#pragma once
#include "engine/component.h"
#include "engine/object.h"

// Opens and closes panels for the scene's buttons: bound as "Show" or "Hide" with the panel's name.
class PanelSwitch : public engine::Component {
 public:
  void Show(engine::GameObject* panel) {
    if (panel) panel->SetActive(true);
  }
  void Hide(engine::GameObject* panel) {
    if (panel) panel->SetActive(false);
  }
};
