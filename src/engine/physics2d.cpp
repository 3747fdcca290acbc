/*
 * Finds overlapping trigger areas and reports each overlap once, when it begins. Enabled colliders
 * register in the world's physics and leave it when disabled. A step computes the current pairs,
 * compares them with those of the step before, stores the new set and only then calls the handlers
 * on both objects.
 */
#include "engine/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

namespace {
struct Box {
  Vec2 min, max;
};

Box boxOf(const Collider2D& c) {
  WorldRect r = c.gameObject().worldRect();
  // The collider's own size counts only when both sides are positive; otherwise the object's rect
  // is used. Boxes stay aligned to the axes, whatever the rotation.
  Vec2 size = (c.size.x > 0 && c.size.y > 0) ? Vec2{c.size.x * r.scale.x, c.size.y * r.scale.y} : r.size;
  Vec2 center = r.center + Vec2{c.offset.x * r.scale.x, c.offset.y * r.scale.y};
  Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  return {center - half, center + half};
}

bool meet(const Box& a, const Box& b) {
  // Strict comparisons: areas that merely share an edge do not meet.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void notify(Collider2D& self, Collider2D& other) {
  std::vector<ITriggerHandler*> handlers;
  for (auto& c : self.gameObject().components())
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<ITriggerHandler*>(c.get())) handlers.push_back(h);
  for (auto* h : handlers) h->OnTriggerEnter2D(other);
}
}  // namespace

bool Collider2D::overlaps(const Collider2D& other) const { return meet(boxOf(*this), boxOf(other)); }

void Collider2D::OnEnable() { world().physics().areas_.add(*this); }

void Collider2D::OnDisable() { world().physics().remove(*this); }

void Physics2D::remove(Collider2D& area) {
  areas_.remove(area);
  const void* self = &area;
  auto from = touching_.lower_bound({self, nullptr});
  auto to = from;
  // Pairs sort by their first pointer, so those of this area lie together; the mirrored entry of
  // each goes too. An area enabled again can therefore report the same overlap anew.
  for (; to != touching_.end() && to->first == self; ++to) touching_.erase({to->second, self});
  touching_.erase(from, to);
}

// Sweep and prune: along x, an area meets only those whose span it enters before they end. Pairs of places
// in the list of areas, in list order.
std::vector<std::pair<size_t, size_t>> Physics2D::overlappingPairs() const {
  std::vector<Box> boxes(areas_.size());
  std::vector<size_t> byLeft;
  for (size_t i = 0; i < areas_.size(); ++i)
    if (Collider2D* a = areas_[i]) {
      boxes[i] = boxOf(*a);
      byLeft.push_back(i);
    }
  std::sort(byLeft.begin(), byLeft.end(),
            [&](size_t a, size_t b) { return boxes[a].min.x < boxes[b].min.x; });
  std::vector<std::pair<size_t, size_t>> pairs;
  std::vector<size_t> open;
  for (size_t i : byLeft) {
    // Boxes come by left edge, so one that ends at x = 50 can meet nothing that starts at 50 or
    // later and is dropped.
    std::erase_if(open, [&](size_t j) { return boxes[j].max.x <= boxes[i].min.x; });
    for (size_t j : open)
      if (meet(boxes[i], boxes[j])) pairs.emplace_back(std::min(i, j), std::max(i, j));
    open.push_back(i);
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

void Physics2D::step() {
  areas_.compact();
  std::set<Pair> now;
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> began;
  for (auto [i, j] : overlappingPairs()) {
    Collider2D *a = areas_[i], *b = areas_[j];
    if (!touching_.count({a, b})) began.emplace_back(a, b);
    now.insert({a, b});
    now.insert({b, a});
  }
  // Stored before the handlers run, so that an area they disable is removed from the new set.
  touching_ = std::move(now);
  for (auto& [a, b] : began) {
    if (a && b) notify(*a, *b);
    // Tested again because the first handler may have destroyed either area.
    if (a && b) notify(*b, *a);
  }
}

}  // namespace engine
