/*
 * Times a press and decides on release whether it was long enough to unlock. Pressing records the
 * start, each frame fills the ring, and Cancel ends the hold from release, Back or disabling.
 */
#include "menu/ParentsLock.h"

#include <algorithm>

#include "engine/world.h"

namespace {
constexpr double kTimeEpsilon = 1e-6;  // the frames of a simulated clock add up to a hair under the hold
}

float ParentsLock::heldSeconds() const {
  // The epsilon lets a hold summed to 1.4999995 s pass the 1.5 s test.
  return static_cast<float>(time().realtimeSinceStartup() - since_ + kTimeEpsilon);
}

void ParentsLock::OnPointerDown(engine::PointerEvent&) {
  held_ = true;
  since_ = time().realtimeSinceStartup();
  if (hint) hint->SetActive(true);
}

void ParentsLock::OnPointerUp(engine::PointerEvent&) {
  // After a Cancel during the hold the release ends here, firing neither event.
  if (!held_) return;
  bool long_enough = heldSeconds() >= kHoldSeconds;
  // Ring and hint are reset before the event runs, so its handler meets a lock already at rest.
  Cancel();
  (long_enough ? onUnlocked : onShortTap).Invoke();
}

void ParentsLock::Update() {
  if (!held_) return;
  if (ring) ring->fillAmount = std::min(heldSeconds() / kHoldSeconds, 1.0f);
}

void ParentsLock::Cancel() {
  held_ = false;
  if (ring) ring->fillAmount = 0;
  if (hint) hint->SetActive(false);
}
