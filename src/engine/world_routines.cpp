// The scheduler of step routines, delayed calls and asynchronous waits. Each waiting thing sits in a list
// ordered by the moment it waits for, so that a frame costs what is due in it, not what waits.
#include "engine/world.h"

#include <algorithm>
#include <queue>

#include "engine/component.h"

namespace engine {

// --- routines ----------------------------------------------------------------------------------------

// One pass over the routines that may go on, in start order: those due when it begins, and those that the
// end of another releases before the pass reaches them. Routines started during the pass (order at or past
// `bound`) ran their first step already and wait for the next pass.
struct World::RoutinePass {
  using Entry = std::shared_ptr<RoutineRecord>;
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a->order > b->order; }
  };
  uint64_t id = 0;
  uint64_t bound = 0;
  uint64_t cursor = 0;  // the order of the routine being visited
  bool endOfFrame = false;
  std::vector<Entry> due;  // in start order
  size_t next = 0;
  std::priority_queue<Entry, std::vector<Entry>, Later> released;
  void add(RoutineRecord& r) { released.push(r.shared_from_this()); }
  // The next routine in start order, or null at the end.
  Entry take() {
    bool fromDue = next < due.size() && (released.empty() || due[next]->order <= released.top()->order);
    if (fromDue) return due[next++];
    if (released.empty()) return nullptr;
    Entry e = released.top();
    released.pop();
    return e;
  }
};

std::shared_ptr<RoutineRecord> World::startRoutine(Component& owner, Routine routine, std::string name) {
  auto r = std::make_shared<RoutineRecord>();
  r->owner = &owner;
  r->world = this;
  r->name = std::move(name);
  r->order = routineOrder_++;
  r->root = routine.release();
  if (!r->root) {
    r->ended = true;
    return r;
  }
  r->root.promise().record = r.get();
  r->current = r->root;
  owner.keepRoutine(r);
  resume(*r);
  return r;
}

World::Released World::resume(RoutineRecord& r) {
  if (r.ended || r.stopRequested) return {};
  unschedule(r);
  ++work_;
  r.wait = std::monostate{};
  r.running = true;
  r.current.resume();
  r.running = false;
  if (r.stopRequested || r.root.done()) return endRoutine(r);
  // A routine that suspended without saying what for goes on in the next pass.
  if (!r.queue) place(r, routinesPolled_, 0);
  return {};
}

void World::stopRecord(RoutineRecord& r) {
  if (r.ended) return;
  r.stopRequested = true;
  // A routine that stops itself finishes its current step; its frames go when it next waits.
  if (!r.running) endRoutine(r);
}

World::Released World::endRoutine(RoutineRecord& r) {
  r.destroyFrames();
  unschedule(r);
  return releaseWaiters(r);
}

void World::forgetRoutine(RoutineRecord& r) {
  unschedule(r);
  releaseWaiters(r);
}

// The routines that waited for `r` may go on: in the pass under way when it has not yet reached them,
// otherwise in the next one.
World::Released World::releaseWaiters(RoutineRecord& r) {
  Released released;
  for (auto& entry : r.waiters.takeAll()) {
    RoutineRecord* w = entry.routine;
    w->queue = nullptr;
    place(*w, routinesPolled_, 0);
    if (pass_ && !pass_->endOfFrame && w->order > pass_->cursor && w->order < pass_->bound) pass_->add(*w);
    released.push_back(w->shared_from_this());
  }
  return released;
}

void World::place(RoutineRecord& r, RoutineQueue& queue, double at) {
  unschedule(r);
  r.queue = &queue;
  queue.add(r, at);
}

void World::unschedule(RoutineRecord& r) {
  if (!r.queue) return;
  r.queue->remove(r);
  r.queue = nullptr;
}

void World::scheduleWait(RoutineRecord& r) {
  std::visit(
      [&](auto& w) {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, WaitFrames>)
          place(r, routinesByFrame_, static_cast<double>(r.waitUntilFrame));
        else if constexpr (std::is_same_v<W, WaitSeconds>)
          place(r, routinesByTime_, r.waitUntilTime);
        else if constexpr (std::is_same_v<W, WaitSecondsRealtime>)
          place(r, routinesByRealTime_, r.waitUntilTime);
        else if constexpr (std::is_same_v<W, WaitEndOfFrame>)
          place(r, routinesAtFrameEnd_, 0);
        else if constexpr (std::is_same_v<W, RoutineHandle>) {
          auto awaited = w.record();
          if (awaited && !awaited->ended)
            place(r, awaited->waiters, 0);
          else
            place(r, routinesPolled_, 0);
        } else if constexpr (std::is_same_v<W, WaitUntil>) {
          place(r, w.onlyOnEvents ? routinesPolledOnEvents_ : routinesPolled_, 0);  // checked in every pass
        } else {
          place(r, routinesPolled_, 0);
        }
      },
      r.wait);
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

void World::collectDue(RoutinePass& pass) {
  std::vector<RoutineQueue::Entry> due;
  if (pass.endOfFrame) {
    routinesAtFrameEnd_.dueBy(0, due);
  } else {
    routinesByTime_.dueBy(time_.time + kTimeEpsilon, due);
    routinesByRealTime_.dueBy(time_.unscaledTime + kTimeEpsilon, due);
    routinesByFrame_.dueBy(static_cast<double>(time_.frameCount), due);
    routinesPolled_.dueBy(0, due);
    routinesPolledOnEvents_.dueBy(0, due);
  }
  RoutineQueue::sortByOrder(due);
  pass.due.reserve(due.size());
  for (auto& entry : due) pass.due.push_back(entry.routine->shared_from_this());
}

void World::runRoutines(bool endOfFrame) {
  RoutinePass pass;
  pass.id = ++passCount_;
  pass.bound = routineOrder_;
  pass.endOfFrame = endOfFrame;
  collectDue(pass);
  RoutinePass* outer = std::exchange(pass_, &pass);
  bool visited = false;
  while (auto r = pass.take()) {
    if (visited && r->order == pass.cursor) continue;
    visited = true;
    pass.cursor = r->order;
    if (r->ended || r->running || r->steppedInPass == pass.id || r->order >= pass.bound) continue;
    bool atEnd = std::holds_alternative<WaitEndOfFrame>(r->wait);
    if (endOfFrame ? atEnd : (!atEnd && waitSatisfied(*r))) resumeWaiters(*r, resume(*r), pass);
  }
  pass_ = outer;
}

// A routine waiting for one that has just ended goes on in the same pass, not a frame later.
void World::resumeWaiters(const RoutineRecord& ended, Released waiters, RoutinePass& pass) {
  for (auto& w : waiters) {
    auto* awaited = std::get_if<RoutineHandle>(&w->wait);
    if (w->ended || w->running || w->order >= pass.bound || !awaited || awaited->record().get() != &ended)
      continue;
    w->steppedInPass = pass.id;
    resumeWaiters(*w, resume(*w), pass);
  }
}

// --- delayed calls -----------------------------------------------------------------------------------

void World::invoke(Component& owner, std::string name, float seconds, std::function<void()> call) {
  Due key{time_.time + seconds, delayedOrder_++};
  delayedCalls_.emplace(key, DelayedCall{&owner, std::move(name), std::move(call)});
  owner.invokes_.push_back(key);
}

// Cancels the owner's calls of that name, or all of them when `name` is null.
void World::cancelInvoke(Component& owner, const std::string_view* name) {
  std::erase_if(owner.invokes_, [&](const Due& key) {
    auto it = delayedCalls_.find(key);
    if (it == delayedCalls_.end()) return true;
    if (name && it->second.name != *name) return false;
    delayedCalls_.erase(it);
    return true;
  });
}

bool World::isInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(owner.invokes_.begin(), owner.invokes_.end(), [&](const Due& key) {
    auto it = delayedCalls_.find(key);
    return it != delayedCalls_.end() && it->second.name == name;
  });
}

void World::runDelayedCalls() {
  // A call may cancel, add or destroy: look each one up again just before it runs. Calls made meanwhile
  // wait for a later frame.
  std::vector<Due> due;
  for (auto it = delayedCalls_.begin();
       it != delayedCalls_.end() && it->first.first <= time_.time + kTimeEpsilon; ++it)
    due.push_back(it->first);
  for (const Due& key : due) {
    auto it = delayedCalls_.find(key);
    if (it == delayedCalls_.end()) continue;
    Component& owner = *it->second.owner;
    auto call = std::move(it->second.call);
    delayedCalls_.erase(it);
    std::erase(owner.invokes_, key);
    if (call && alive(owner)) {
      ++work_;
      call();
    }
  }
}

// --- asynchronous waits ------------------------------------------------------------------------------

void World::scheduleAsync(double seconds, std::coroutine_handle<> continuation) {
  asyncWaits_.emplace(Due{time_.unscaledTime + seconds, delayedOrder_++}, continuation);
}

void World::runAsync() {
  std::vector<std::pair<uint64_t, std::coroutine_handle<>>> due;  // in the order they began to wait
  while (!asyncWaits_.empty() && asyncWaits_.begin()->first.first <= time_.unscaledTime + kTimeEpsilon) {
    auto node = asyncWaits_.extract(asyncWaits_.begin());
    due.emplace_back(node.key().second, node.mapped());
  }
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
  work_ += due.size();
  for (auto& [order, h] : due) h.resume();
}

}  // namespace engine
