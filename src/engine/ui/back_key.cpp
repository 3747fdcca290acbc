/*
 * Picks the one handler that takes a Back key press and has it act.
 */
#include "engine/ui/back_key.h"

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

void BackKeyHandler::HandleBack() {
  if (onBack.bindingCount() + onBack.listenerCount() == 0)
    gameObject().SetActive(false);
  else
    onBack.Invoke();
}

bool dispatchBackKey(World& world) {
  Ref<BackKeyHandler> topmost;
  world.forEachActive([&](GameObject& object) {
    // Each match replaces the one before, so the enabled handler visited last wins.
    if (auto* handler = object.GetComponent<BackKeyHandler>(); handler && handler->enabled()) topmost = handler;
  });
  if (!topmost) return false;
  topmost->HandleBack();
  return true;
}

}  // namespace engine
