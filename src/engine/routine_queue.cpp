#include <algorithm>
#include <array>

#include "engine/routine.h"

namespace engine {

namespace {
bool before(const RoutineQueue::Entry& a, const RoutineQueue::Entry& b) {
  return a.at < b.at || (a.at == b.at && a.order < b.order);
}
bool byOrder(const RoutineQueue::Entry& a, const RoutineQueue::Entry& b) { return a.order < b.order; }
}  // namespace

void RoutineQueue::add(RoutineRecord& r, double at) {
  heap_.push_back({at, r.order, &r});
  r.slot = heap_.size() - 1;
  siftUp(r.slot);
}

void RoutineQueue::remove(RoutineRecord& r) {
  size_t at = r.slot;
  Entry last = heap_.back();
  heap_.pop_back();
  if (at == heap_.size()) return;
  put(at, last);
  siftUp(at);
  siftDown(last.routine->slot);
}

void RoutineQueue::dueBy(double limit, std::vector<Entry>& out) const { collect(0, limit, out); }

// A heap's subtree holds nothing earlier than its top: whole subtrees that are not due are passed over.
void RoutineQueue::collect(size_t at, double limit, std::vector<Entry>& out) const {
  if (at >= heap_.size() || heap_[at].at > limit) return;
  out.push_back(heap_[at]);
  collect(2 * at + 1, limit, out);
  collect(2 * at + 2, limit, out);
}

std::vector<RoutineQueue::Entry> RoutineQueue::takeAll() {
  auto all = std::exchange(heap_, {});
  std::sort(all.begin(), all.end(), byOrder);
  return all;
}

// By radix, a byte of the start order at a time, skipping the bytes in which all agree: the routines due
// in a pass grow with the scene, and a comparison sort would cost more for each the more there are.
void RoutineQueue::sortByOrder(std::vector<Entry>& entries) {
  if (entries.size() < 64) {
    std::sort(entries.begin(), entries.end(), byOrder);
    return;
  }
  uint64_t differ = 0;
  for (auto& e : entries) differ |= e.order ^ entries.front().order;
  std::vector<Entry> spare(entries.size());
  for (int shift = 0; shift < 64 && (differ >> shift) != 0; shift += 8) {
    if (((differ >> shift) & 0xff) == 0) continue;
    std::array<size_t, 257> start{};
    for (auto& e : entries) ++start[((e.order >> shift) & 0xff) + 1];
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    for (auto& e : entries) spare[start[(e.order >> shift) & 0xff]++] = e;
    entries.swap(spare);
  }
}

void RoutineQueue::put(size_t at, const Entry& e) {
  heap_[at] = e;
  e.routine->slot = at;
}

void RoutineQueue::siftUp(size_t at) {
  Entry e = heap_[at];
  while (at > 0 && before(e, heap_[(at - 1) / 2])) {
    put(at, heap_[(at - 1) / 2]);
    at = (at - 1) / 2;
  }
  put(at, e);
}

void RoutineQueue::siftDown(size_t at) {
  Entry e = heap_[at];
  for (;;) {
    size_t child = 2 * at + 1;
    if (child >= heap_.size()) break;
    if (child + 1 < heap_.size() && before(heap_[child + 1], heap_[child])) ++child;
    if (!before(heap_[child], e)) break;
    put(at, heap_[child]);
    at = child;
  }
  put(at, e);
}

}  // namespace engine
