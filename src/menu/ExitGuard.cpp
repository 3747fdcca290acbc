/*
 * Answers the world's question whether the game may close: freely in a window or once unlocked,
 * otherwise by showing the prompt.
 */
#include "menu/ExitGuard.h"

#include "engine/services.h"
#include "engine/world.h"

void ExitGuard::Awake() {
  world().setCloseGuard([this] { return mayClose(); });
}

// The guard holds `this`, so it must not outlive the component.
void ExitGuard::OnDestroy() { world().setCloseGuard(nullptr); }

bool ExitGuard::mayClose() {
  if (unlocked_ || !world().services().fullscreen()) return true;
  if (prompt) prompt->SetActive(true);
  return false;
}

void ExitGuard::Unlocked() {
  unlocked_ = true;
  if (prompt) prompt->SetActive(false);
  world().services().quitApp();
}

void ExitGuard::Cancel() {
  if (prompt) prompt->SetActive(false);
}
