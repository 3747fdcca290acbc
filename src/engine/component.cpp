#include "engine/component.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return world().time(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->activeInHierarchy()) return;
  if (enabled)
    world().componentActivated(*this);
  else
    world().componentDeactivated(*this);
  world().touch();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  if (destroyed_ || !object_->activeInHierarchy()) {
    logDebug("routine " + name + " not started: " + object_->name + " is inactive");
    return {};
  }
  return RoutineHandle(world().startRoutine(*this, std::move(routine), std::move(name)));
}

void Component::StopRoutine(std::string_view name) {
  for (auto& r : std::vector(routines_))
    if (!r->ended && r->name == name) world().stopRecord(*r);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (auto r = handle.record(); r && r->owner == this) world().stopRecord(*r);
}

void Component::StopAllRoutines() { stopRoutines(); }

void Component::stopRoutines() {
  for (auto& r : std::vector(routines_))
    if (!r->ended) world().stopRecord(*r);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](auto& r) { return !r->ended && !r->stopRequested && r->name == name; });
}

void Component::Invoke(std::string name, float seconds, std::function<void()> call) {
  auto& w = world();
  w.delayedCalls_.push_back({Ref<Component>(this), std::move(name), w.time().time + seconds,
                             w.delayedOrder_++, std::move(call)});
}

void Component::CancelInvoke(std::string_view name) {
  for (auto& d : world().delayedCalls_)
    if (d.owner.get() == this && d.name == name) d.call = nullptr;
}

void Component::CancelInvoke() {
  for (auto& d : world().delayedCalls_)
    if (d.owner.get() == this) d.call = nullptr;
}

bool Component::IsInvoking(std::string_view name) const {
  auto& calls = world().delayedCalls_;
  return std::any_of(calls.begin(), calls.end(),
                     [&](auto& d) { return d.call && d.owner.get() == this && d.name == name; });
}

}  // namespace engine
