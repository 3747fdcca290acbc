/*
 * Moves control between nested routines and the world's scheduling. Awaiting a nested routine
 * hands it the outer one's record and makes it the record's current frame; its end makes the outer
 * frame current again and resumes it. Other waits are stored in the record, which the world then
 * queues.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // Without this the record would go on naming the inner frame, which has already finished.
    if (p.record) p.record->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    logError(std::string("a routine failed: ") + e.what());
  } catch (...) {
    logError("a routine failed");
  }
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) {
  auto& inner = handle_.promise();
  inner.record = outer.promise().record;
  inner.continuation = outer;
  if (inner.record) inner.record->current = handle_;
  return handle_;
}

bool RoutineHandle::running() const {
  auto r = record_.lock();
  return r && !r->ended;
}

void RoutineHandle::await_suspend(Routine::Handle h) const { detail::setWait(h, *this); }

void detail::setWait(Routine::Handle h, Wait wait) {
  RoutineRecord* r = h.promise().record;
  if (!r) return;
  r->current = h;
  const Time& t = r->world->time();
  if (auto* s = std::get_if<WaitSeconds>(&wait)) r->waitUntilTime = t.time + s->seconds;
  if (auto* s = std::get_if<WaitSecondsRealtime>(&wait)) r->waitUntilTime = t.unscaledTime + s->seconds;
  // At least one frame ahead: at frame 10, waits of 0 and 1 both give 11, and 3 gives 13.
  if (auto* f = std::get_if<WaitFrames>(&wait)) r->waitUntilFrame = t.frameCount + std::max(1, f->frames);
  r->wait = std::move(wait);
  r->world->scheduleWait(*r);
}

RoutineRecord::~RoutineRecord() {
  destroyFrames();
  if (world) world->forgetRoutine(*this);
}

void RoutineRecord::destroyFrames() {
  if (root) {
    // The root is emptied first, so that a destructor in the frame that leads back here does not
    // destroy it twice.
    auto h = std::exchange(root, {});
    h.destroy();
  }
  current = {};
  ended = true;
}

}  // namespace engine
