#pragma once
#include <set>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class World;
class Collider2D;

// A component that wants to hear when another trigger area starts to overlap its own.
struct ITriggerHandler {
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
  virtual ~ITriggerHandler() = default;
};

// A rectangular 2D trigger area: the object's rect, or `size` when set, shifted by `offset`.
class Collider2D : public Component {
 public:
  Vec2 size{0, 0};
  Vec2 offset{0, 0};
  bool overlaps(const Collider2D& other) const;
  void OnEnable() override;
  void OnDisable() override;
};

// Checks the trigger areas at every physics step and reports the pairs that began to overlap.
class Physics2D {
 public:
  explicit Physics2D(World&) {}
  void step();

 private:
  friend class Collider2D;
  std::vector<Collider2D*> areas_;
  std::set<std::pair<const void*, const void*>> touching_;
};

}  // namespace engine
