// The scheduler of step routines, delayed calls and asynchronous waits.
#include "engine/world.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

// --- routines ----------------------------------------------------------------------------------------

std::shared_ptr<RoutineRecord> World::startRoutine(Component& owner, Routine routine, std::string name) {
  auto r = std::make_shared<RoutineRecord>();
  r->owner = &owner;
  r->name = std::move(name);
  r->root = routine.release();
  if (!r->root) {
    r->ended = true;
    return r;
  }
  r->root.promise().record = r.get();
  r->current = r->root;
  routines_.push_back(r);
  std::erase_if(owner.routines(), [](auto& old) { return old->ended; });
  owner.routines().push_back(r);
  resume(*r);
  return r;
}

void World::resume(RoutineRecord& r) {
  if (r.ended || r.stopRequested) return;
  r.wait = std::monostate{};
  r.running = true;
  r.current.resume();
  r.running = false;
  if (r.stopRequested || r.root.done()) r.destroyFrames();
}

void World::stopRecord(RoutineRecord& r) {
  if (r.ended) return;
  r.stopRequested = true;
  // A routine that stops itself finishes its current step; its frames go when it next waits.
  if (!r.running) r.destroyFrames();
}

bool World::waitSatisfied(RoutineRecord& r) const {
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, std::monostate>) return true;
        if constexpr (std::is_same_v<W, WaitFrames>) return time_.frameCount >= r.waitUntilFrame;
        if constexpr (std::is_same_v<W, WaitSeconds>) return time_.time + kTimeEpsilon >= r.waitUntilTime;
        if constexpr (std::is_same_v<W, WaitSecondsRealtime>)
          return time_.unscaledTime + kTimeEpsilon >= r.waitUntilTime;
        if constexpr (std::is_same_v<W, WaitEndOfFrame>) return false;
        if constexpr (std::is_same_v<W, WaitUntil>) return !w.condition || w.condition();
        if constexpr (std::is_same_v<W, RoutineHandle>) return !w.running();
      },
      r.wait);
}

void World::runRoutines(bool endOfFrame) {
  // Routines started during this pass ran their first step already; they wait for the next frame.
  size_t count = routines_.size();
  std::vector<const RoutineRecord*> stepped;  // went on early, right after the routine they waited for
  for (size_t i = 0; i < count; ++i) {
    auto r = routines_[i];
    if (r->ended || r->running || std::find(stepped.begin(), stepped.end(), r.get()) != stepped.end())
      continue;
    bool atEnd = std::holds_alternative<WaitEndOfFrame>(r->wait);
    if (endOfFrame ? atEnd : (!atEnd && waitSatisfied(*r))) {
      resume(*r);
      resumeWaiters(*r, count, stepped);
    }
  }
}

// A routine waiting for one that has just ended goes on in the same pass, not a frame later.
void World::resumeWaiters(const RoutineRecord& ended, size_t count,
                          std::vector<const RoutineRecord*>& stepped) {
  if (!ended.ended) return;
  for (size_t j = 0; j < count; ++j) {
    auto w = routines_[j];
    auto* awaited = std::get_if<RoutineHandle>(&w->wait);
    if (w->ended || w->running || !awaited || awaited->record().get() != &ended) continue;
    stepped.push_back(w.get());
    resume(*w);
    resumeWaiters(*w, count, stepped);
  }
}

void World::runDelayedCalls() {
  std::erase_if(delayedCalls_, [](auto& d) { return !d.call || !d.owner || !alive(*d.owner); });
  std::vector<std::pair<double, uint64_t>> due;  // (time, order)
  for (auto& d : delayedCalls_)
    if (time_.time + kTimeEpsilon >= d.due) due.emplace_back(d.due, d.order);
  std::sort(due.begin(), due.end());
  // A call may cancel, add or destroy: look each one up again just before it runs.
  for (auto& [at, order] : due) {
    auto it =
        std::find_if(delayedCalls_.begin(), delayedCalls_.end(), [&](auto& d) { return d.order == order; });
    if (it == delayedCalls_.end() || !it->call || !it->owner || !alive(*it->owner)) continue;
    std::exchange(it->call, nullptr)();
  }
}

void World::scheduleAsync(double seconds, std::coroutine_handle<> continuation) {
  asyncWaits_.emplace_back(time_.unscaledTime + seconds, continuation);
}

void World::runAsync() {
  std::vector<std::coroutine_handle<>> due;
  std::erase_if(asyncWaits_, [&](auto& w) {
    if (time_.unscaledTime + kTimeEpsilon < w.first) return false;
    due.push_back(w.second);
    return true;
  });
  for (auto h : due) h.resume();
}

}  // namespace engine
