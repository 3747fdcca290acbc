/*
 * Runs what is bound to a click: scene bindings first, through the world's registry, then
 * listeners added by code. A button passes clicks on only while interactable.
 */
#include "engine/ui/button.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

void ClickEvent::AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void ClickEvent::RemoveAllListeners() { listeners_.clear(); }

void ClickEvent::Bind(Component& target, std::string operation) {
  Bind(target, std::move(operation), nlohmann::json::array());
}

void ClickEvent::Bind(Component& target, std::string operation, nlohmann::json args) {
  // The arguments are shared, so the copy of the bindings made by Invoke does not duplicate the
  // JSON.
  bindings_.push_back({Ref<Component>(&target), std::move(operation),
                       std::make_shared<const nlohmann::json>(std::move(args))});
}

void ClickEvent::Invoke() {
  // A listener may add or remove listeners, or reload the scene: run over copies.
  auto bindings = bindings_;
  auto listeners = listeners_;
  for (auto& b : bindings) {
    // An empty reference skips its binding without a log line; a call that reports failure is
    // logged and the rest still run.
    if (!b.target) continue;
    std::string error;
    if (!b.target->world().registry().callOn(*b.target, b.operation, *b.args, error)) logError("button: " + error);
  }
  for (auto& l : listeners) l();
}

void Button::OnPointerClick(PointerEvent&) {
  if (interactable) onClick.Invoke();
}

void Button::OnPointerDown(PointerEvent&) {
  pressed_ = interactable;
}

void Button::OnPointerUp(PointerEvent&) { pressed_ = false; }

}  // namespace engine
