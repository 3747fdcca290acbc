#pragma once
#include <set>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/slot_list.h"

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

 private:
  friend class Physics2D;
  size_t areaIndex_ = 0;  // its place in the list of enabled areas
};

// Checks the trigger areas at every physics step and reports the pairs that began to overlap, in the order
// the areas were enabled. Areas are sorted along x and only neighbours along x are compared.
class Physics2D {
 public:
  explicit Physics2D(World&) {}
  void step();

 private:
  friend class Collider2D;
  using Pair = std::pair<const void*, const void*>;
  void remove(Collider2D& area);
  std::vector<std::pair<size_t, size_t>> overlappingPairs() const;

  SlotList<Collider2D, &Collider2D::areaIndex_> areas_;  // in the order they were enabled
  std::set<Pair> touching_;                              // each overlapping pair, both ways round
};

}  // namespace engine
