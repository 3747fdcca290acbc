/*
 * Holds a component's own side of its switching, routines and delayed calls, and hands the running
 * of them to its world. Routine records are kept here, while delayed calls go straight to the
 * world under this component's identity. Most calls reach the world through object_, so they need
 * a component that is attached to an object.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

// Without pending calls the world is not touched, so a component that was never attached can be
// destroyed too.
Component::~Component() {
  if (!invokes_.empty()) world().cancelInvoke(*this, nullptr);
}

World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return world().time(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the world is told, so that isActiveAndEnabled already gives the new answer there.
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
  // Walks a copy, which keeps the records alive and the loop valid whatever stopping does to
  // routines_.
  for (auto& r : std::vector(routines_))
    if (!r->ended && r->name == name) world().stopRecord(*r);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // A handle to another component's routine is ignored.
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
  world().invoke(*this, std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { world().cancelInvoke(*this, &name); }

void Component::CancelInvoke() { world().cancelInvoke(*this, nullptr); }

bool Component::IsInvoking(std::string_view name) const { return world().isInvoking(*this, name); }

// Keeps the records of its routines (their handles only look at them) and lets the ended ones go, now and
// then, so that starting a routine does not cost what the component ran before.
void Component::keepRoutine(std::shared_ptr<RoutineRecord> r) {
  if (routines_.size() >= routinesCompactAt_) {
    std::erase_if(routines_, [](auto& old) { return old->ended; });
    // With 20 routines still running the next sweep comes at 40, with none at 8.
    routinesCompactAt_ = std::max<size_t>(8, 2 * routines_.size());
  }
  routines_.push_back(std::move(r));
}

}  // namespace engine
