/*
 * Marks a task as waiting when its screen opens, and has GuideVoice look again at each opening and
 * closing.
 */
#include "menu/SpokenTask.h"

#include "engine/world.h"
#include "menu/GuideVoice.h"

std::vector<std::string> SpokenTask::clips() const { return compose ? compose() : phrases; }

void SpokenTask::OnEnable() {
  pending_ = sayOnOpen;
  GuideVoice::tasksChanged();
}

void SpokenTask::OnDisable() {
  pending_ = false;
  GuideVoice::tasksChanged();
}

// Each match replaces the one before, so the last active object visited wins; disabled tasks are
// passed over.
SpokenTask* SpokenTask::topmost(const engine::World& world) {
  SpokenTask* top = nullptr;
  world.forEachActive([&](engine::GameObject& object) {
    if (auto* task = object.GetComponent<SpokenTask>(); task && task->enabled()) top = task;
  });
  return top;
}
