#pragma once
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Component;

// An object's components in the order they were added. The first two are held inside the object itself,
// so that a walk of the tree goes from an object straight to its components, without a read of memory
// elsewhere in between; more go to the heap.
class ComponentList {
 public:
  using Item = std::unique_ptr<Component>;

  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() { clear(); }

  const Item* begin() const { return data_; }
  const Item* end() const { return data_ + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Item& front() const { return data_[0]; }
  const Item& back() const { return data_[size_ - 1]; }
  const Item& operator[](size_t at) const { return data_[at]; }

  void push_back(Item item) {
    if (size_ == capacity_) grow();
    data_[size_++] = std::move(item);
  }
  // Destroys them first to last.
  void clear() {
    for (uint32_t i = 0; i < size_; ++i) data_[i].reset();
    size_ = 0;
  }
  // Removes those `drop` picks, keeping the order of the rest.
  template <class Drop>
  void eraseIf(Drop drop) {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < size_; ++i) {
      if (drop(data_[i])) continue;
      if (kept != i) data_[kept] = std::move(data_[i]);
      ++kept;
    }
    while (size_ > kept) data_[--size_].reset();
  }

 private:
  void grow() {
    auto grown = std::make_unique<Item[]>(capacity_ * 2);
    for (uint32_t i = 0; i < size_; ++i) grown[i] = std::move(data_[i]);
    heap_ = std::move(grown);
    data_ = heap_.get();
    capacity_ *= 2;
  }

  Item inline_[2];
  std::unique_ptr<Item[]> heap_;
  Item* data_ = inline_;
  uint32_t size_ = 0;
  uint32_t capacity_ = 2;
};

}  // namespace engine
