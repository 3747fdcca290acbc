#include "engine/physics2d.h"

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
  Vec2 size = (c.size.x > 0 && c.size.y > 0) ? Vec2{c.size.x * r.scale.x, c.size.y * r.scale.y} : r.size;
  Vec2 center = r.center + Vec2{c.offset.x * r.scale.x, c.offset.y * r.scale.y};
  Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  return {center - half, center + half};
}

void notify(Collider2D& self, Collider2D& other) {
  std::vector<ITriggerHandler*> handlers;
  for (auto& c : self.gameObject().components())
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<ITriggerHandler*>(c.get())) handlers.push_back(h);
  for (auto* h : handlers) h->OnTriggerEnter2D(other);
}
}  // namespace

bool Collider2D::overlaps(const Collider2D& other) const {
  Box a = boxOf(*this), b = boxOf(other);
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void Collider2D::OnEnable() { world().physics().areas_.push_back(this); }

void Collider2D::OnDisable() {
  auto& p = world().physics();
  std::erase(p.areas_, this);
  std::erase_if(p.touching_, [this](auto& pair) { return pair.first == this || pair.second == this; });
}

void Physics2D::step() {
  std::vector<Ref<Collider2D>> areas(areas_.begin(), areas_.end());
  std::set<std::pair<const void*, const void*>> now;
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> began;
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size(); ++j) {
      if (!areas[i]->overlaps(*areas[j])) continue;
      auto key = std::make_pair<const void*, const void*>(areas[i].get(), areas[j].get());
      now.insert(key);
      if (!touching_.count(key)) began.emplace_back(areas[i], areas[j]);
    }
  touching_ = std::move(now);
  for (auto& [a, b] : began) {
    if (a && b) notify(*a, *b);
    if (a && b) notify(*b, *a);
  }
}

}  // namespace engine
