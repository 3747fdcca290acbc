/*
 * Turns a call by name into a member function call on a component. `call` looks for a class with a
 * registered instance first and for an active object second, then hands the component to `callOn`,
 * which runs the stored invoker. Failures come back as false with `error` set.
 */
#include "engine/registry.h"

#include <stdexcept>

#include "engine/world.h"

namespace engine {

GameObject* detail::objectArg(const nlohmann::json& value, World& world) {
  if (value.is_null()) return nullptr;
  auto name = value.get<std::string>();
  GameObject* o = world.FindIncludingInactive(name);
  if (!o) throw std::invalid_argument("no object named " + name);
  return o;
}

// Classes are tried in name order, so when a component matches several, such as a base and its
// derived class, the first one that has the operation wins.
const Registry::Invoker* Registry::find(Component& component, std::string_view op) const {
  for (auto& [name, entry] : classes_) {
    if (!entry.is || !entry.is(component)) continue;
    if (auto it = entry.ops.find(op); it != entry.ops.end()) return &it->second.invoke;
  }
  return nullptr;
}

std::vector<Registry::Operation> Registry::operations() const {
  std::vector<Operation> all;
  for (const auto& [className, entry] : classes_)
    for (const auto& [name, op] : entry.ops) all.push_back({className, name, op.arity});
  return all;
}

bool Registry::has(Component& component, std::string_view op) const { return find(component, op) != nullptr; }

bool Registry::callOn(Component& component, std::string_view op, const Args& args, std::string& error) {
  const Invoker* invoker = find(component, op);
  if (!invoker) {
    error = "no operation " + std::string(op) + " on " + component.gameObject().name;
    return false;
  }
  // A wrong argument count, a failed conversion and an exception from the operation itself all end
  // here as error text. Arguments that are not an array count as none.
  try {
    (*invoker)(component, args.is_array() ? args : Args::array());
  } catch (const std::exception& e) {
    error = std::string(op) + ": " + e.what();
    return false;
  }
  return true;
}

bool Registry::call(World& world, std::string_view target, std::string_view op, const Args& args,
                    std::string& error) {
  // A class registered without an instance getter falls through to the object lookup.
  if (auto it = classes_.find(target); it != classes_.end() && it->second.instance) {
    Component* c = it->second.instance();
    if (!c) {
      error = "no live " + std::string(target);
      return false;
    }
    return callOn(*c, op, args, error);
  }
  GameObject* o = world.Find(target);
  if (!o) {
    error = "no active object or class named " + std::string(target);
    return false;
  }
  for (auto& c : o->components())
    if (find(*c, op)) return callOn(*c, op, args, error);
  error = "no operation " + std::string(op) + " on " + std::string(target);
  return false;
}

}  // namespace engine
