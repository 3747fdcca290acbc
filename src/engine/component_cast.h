#pragma once
#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine::detail {

// What dynamic_cast<T*> gives for a component. Whether a component is a T depends on its class alone, so
// the answer is worked out once per class and then read from a small table: finding a component by kind
// is a few loads, not a walk of the class tree with name comparisons.
template <class T, class C>
T* componentAs(C* c) {
  struct Entry {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  static thread_local std::array<Entry, 64> known;
  if (!c) return nullptr;  // a place emptied while the object's components are being taken down
  const std::type_info* type = &typeid(*c);
  Entry& e = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
  if (e.type != type) {
    T* t = dynamic_cast<T*>(c);
    e = {type, t != nullptr};
    return t;
  }
  if (!e.is) return nullptr;
  if constexpr (std::is_base_of_v<C, T>)
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);  // an interface beside the component's own line of classes
}

}  // namespace engine::detail
