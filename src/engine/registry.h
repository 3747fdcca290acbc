#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

// Public operations reachable by name: the scene binds its buttons through it, and the automation driver
// calls `Class.Operation arg...` through it. Arguments are JSON values converted to the C++ parameters.
class Registry {
 public:
  using Args = nlohmann::json;  // an array
  using Invoker = std::function<void(Component&, const Args&)>;

  // A class of components; `instance` gives its live singleton, when it has one.
  template <class T>
  void addClass(const std::string& className, std::function<T*()> instance = {});

  template <class T, class... A>
  void add(const std::string& className, const std::string& op, void (T::*fn)(A...));

  // Calls `op` on `target`, a class with a live instance or the name or path of an object (the first
  // component on it whose class has the operation). False with `error` set when that cannot be done.
  bool call(World& world, std::string_view target, std::string_view op, const Args& args, std::string& error);
  bool callOn(Component& component, std::string_view op, const Args& args, std::string& error);
  bool has(Component& component, std::string_view op) const;

  struct Operation {
    std::string className, name;
    size_t arity;
  };
  // Every registered operation, by class and name.
  std::vector<Operation> operations() const;

 private:
  struct Op {
    Invoker invoke;
    size_t arity;
  };
  struct Entry {
    std::function<bool(Component&)> is;
    std::function<Component*()> instance;
    std::map<std::string, Op, std::less<>> ops;
  };
  const Invoker* find(Component& component, std::string_view op) const;
  std::map<std::string, Entry, std::less<>> classes_;
};

namespace detail {
template <class T>
T argFrom(const nlohmann::json& value, World& world);
GameObject* objectArg(const nlohmann::json& value, World& world);

template <class T>
T argFrom(const nlohmann::json& value, World& world) {
  using U = std::decay_t<T>;
  if constexpr (std::is_same_v<U, GameObject*>) {
    return objectArg(value, world);
  } else if constexpr (std::is_same_v<U, bool>) {
    return value.get<bool>();
  } else if constexpr (std::is_integral_v<U>) {
    if (!value.is_number_integer())
      throw nlohmann::json::type_error::create(302, "expected an integer", nullptr);
    bool fits = value.is_number_unsigned() ? std::in_range<U>(value.get<uint64_t>())
                                           : std::in_range<U>(value.get<int64_t>());
    if (!fits) throw std::out_of_range(value.dump() + " is out of range");
    return value.get<U>();
  } else if constexpr (std::is_floating_point_v<U>) {
    if (!value.is_number()) throw nlohmann::json::type_error::create(302, "expected a number", nullptr);
    if (std::abs(value.get<double>()) > std::numeric_limits<U>::max())
      throw std::out_of_range(value.dump() + " is out of range");
    return static_cast<U>(value.get<double>());
  } else {
    return value.get<U>();
  }
}
}  // namespace detail

template <class T>
void Registry::addClass(const std::string& className, std::function<T*()> instance) {
  Entry& e = classes_[className];
  e.is = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
  if (instance) e.instance = [instance] { return static_cast<Component*>(instance()); };
}

template <class T, class... A>
void Registry::add(const std::string& className, const std::string& op, void (T::*fn)(A...)) {
  Entry& e = classes_[className];
  if (!e.is) e.is = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
  e.ops[op].arity = sizeof...(A);
  e.ops[op].invoke = [fn](Component& c, const Args& args) {
    if (args.size() != sizeof...(A))
      throw std::invalid_argument("takes " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                  std::to_string(args.size()));
    World& w = c.world();
    [&]<size_t... I>(std::index_sequence<I...>) {
      (static_cast<T&>(c).*fn)(detail::argFrom<A>(args[I], w)...);
    }
    (std::index_sequence_for<A...>{});
  };
}

}  // namespace engine
