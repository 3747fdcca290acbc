#pragma once
#include "engine/component.h"
#include "engine/input.h"
#include "engine/ui/button.h"

namespace scene {

// Reports the press and the release of the pointer on its object, for a control that is held.
class PressEvents : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  engine::ClickEvent onPress, onRelease;
  void OnPointerDown(engine::PointerEvent&) override { onPress.Invoke(); }
  void OnPointerUp(engine::PointerEvent&) override { onRelease.Invoke(); }
};

}  // namespace scene
