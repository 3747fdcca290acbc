#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// A list that keeps its order while members leave: one that leaves leaves a hole, and the holes are closed
// once they make up a quarter of the list, so that leaving costs a constant share. Each member keeps its
// place in `T::*Place`. Walk it by index and skip the holes (null); members added meanwhile come last.
template <class T, size_t T::*Place>
class SlotList {
 public:
  void add(T& item) {
    item.*Place = items_.size();
    items_.push_back(&item);
  }
  void remove(T& item) {
    size_t at = item.*Place;
    if (at >= items_.size() || items_[at] != &item) return;
    items_[at] = nullptr;
    ++holes_;
  }
  size_t size() const { return items_.size(); }
  T* operator[](size_t at) const { return items_[at]; }
  void compact() {
    if (holes_ * 4 < items_.size() + 16) return;
    holes_ = 0;
    std::erase(items_, nullptr);
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->*Place = i;
  }

 private:
  std::vector<T*> items_;
  size_t holes_ = 0;
};

}  // namespace engine
