#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/routine.h"

namespace engine {
namespace {

std::vector<uint64_t> ordersOf(const std::vector<RoutineQueue::Entry>& entries) {
  std::vector<uint64_t> out;
  for (auto& e : entries) out.push_back(e.order);
  return out;
}

// Random adds, removals from anywhere and questions of what is due, against an ordered map of the same
// routines; the last question empties the queue in start order. Many moments are equal, as the frame
// waits and the polled routines' are.
TEST(RoutineQueue, AgreesWithAnOrderedMapUnderRandomChanges) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed);
    std::vector<std::unique_ptr<RoutineRecord>> records;
    for (uint64_t k = 0; k < 300; ++k) {
      records.push_back(std::make_unique<RoutineRecord>());
      records.back()->order = k * 7919 % 1000;  // start order unrelated to the order of creation
    }
    RoutineQueue queue;
    std::map<std::pair<double, uint64_t>, RoutineRecord*> expected;
    std::vector<bool> queued(records.size());
    for (int step = 0; step < 3000; ++step) {
      size_t index = rng() % records.size();
      auto& r = *records[index];
      if (queued[index]) {
        queue.remove(r);
        expected.erase({r.waitUntilTime, r.order});
      } else {
        r.waitUntilTime = static_cast<double>(rng() % 20);
        queue.add(r, r.waitUntilTime);
        expected[{r.waitUntilTime, r.order}] = &r;
      }
      queued[index] = !queued[index];
      double limit = static_cast<double>(rng() % 22);
      std::vector<RoutineQueue::Entry> due;
      queue.dueBy(limit, due);
      RoutineQueue::sortByOrder(due);
      std::vector<uint64_t> want;
      for (auto& [key, rec] : expected)
        if (key.first <= limit) want.push_back(rec->order);
      std::sort(want.begin(), want.end());
      ASSERT_EQ(ordersOf(due), want) << "seed " << seed << " step " << step;
      ASSERT_EQ(queue.empty(), expected.empty());
      if (!expected.empty()) {
        ASSERT_EQ(queue.firstMoment(), expected.begin()->first.first);
      }
    }
    std::vector<uint64_t> all;
    for (auto& [key, rec] : expected) all.push_back(rec->order);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(ordersOf(queue.takeAll()), all) << "seed " << seed;
    EXPECT_TRUE(queue.empty());
  }
}

// Short lists, long ones (sorted a byte at a time), and orders that differ in the low byte, in several
// bytes, or in a high byte only.
TEST(RoutineQueue, SortsByStartOrderAtEveryLength) {
  std::mt19937_64 rng(7);
  struct Spread {
    uint64_t mask;
    int shift;
  };
  for (size_t length : {0u, 1u, 5u, 63u, 64u, 65u, 1000u, 5000u}) {
    for (Spread spread : {Spread{0xff, 0}, Spread{0xffffffffff, 0}, Spread{0xff, 48}}) {
      std::vector<RoutineQueue::Entry> entries;
      for (size_t i = 0; i < length; ++i)
        entries.push_back({static_cast<double>(i), (rng() & spread.mask) << spread.shift, nullptr});
      auto want = ordersOf(entries);
      std::sort(want.begin(), want.end());
      RoutineQueue::sortByOrder(entries);
      EXPECT_EQ(ordersOf(entries), want) << "length " << length << " shift " << spread.shift;
    }
  }
}

}  // namespace
}  // namespace engine
