#pragma once
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/ref.h"

namespace engine {

// The click event of a button. Scene bindings call a public operation by name through the registry and
// stay for the life of the scene; listeners added by code can be removed again by code.
class ClickEvent {
 public:
  void AddListener(std::function<void()> listener);
  // Removes the listeners that code added; scene bindings stay.
  void RemoveAllListeners();
  void Bind(Component& target, std::string operation);  // no arguments
  void Bind(Component& target, std::string operation, nlohmann::json args);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  int bindingCount() const { return static_cast<int>(bindings_.size()); }
  void Invoke();

 private:
  struct Binding {
    Ref<Component> target;
    std::string operation;
    std::shared_ptr<const nlohmann::json> args;  // an array
  };
  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
 public:
  ClickEvent onClick;
  // Invoked instead of onClick by a click while not interactable: for a button that says why it cannot
  // be pressed.
  ClickEvent onRefusedClick;
  bool interactable = true;
  bool fadeWhenDisabled = true;
  // Drawn a little smaller while held, and faded while not interactable (unless told not to).
  bool pressed() const { return pressed_; }

  void OnPointerClick(PointerEvent&) override;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// Lets the button take presses or not, if it is still there.
inline void setInteractable(Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace engine
