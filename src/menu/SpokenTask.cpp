/*
 * Tracks whether an opened screen still has its task to say and finds the topmost task. Opening
 * and closing both bump a shared counter, which tells followers when to call topmost again.
 */
#include "menu/SpokenTask.h"

#include "engine/world.h"

std::vector<std::string> SpokenTask::clips() const { return compose ? compose() : phrases; }

void SpokenTask::OnEnable() {
  pending_ = sayOnOpen;
  ++changes_;
}

void SpokenTask::OnDisable() {
  pending_ = false;
  ++changes_;
}

SpokenTask* SpokenTask::topmost(const engine::World& world) {
  SpokenTask* top = nullptr;
  world.forEachActive([&](engine::GameObject& object) {
    // Each match replaces the one before, so the last enabled task visited wins.
    if (auto* task = object.GetComponent<SpokenTask>(); task && task->enabled()) top = task;
  });
  return top;
}
