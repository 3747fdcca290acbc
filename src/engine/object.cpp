/*
 * Keeps the tree of objects, in which each parent owns its children, and works out which objects
 * are active and where they lie. The active state is cached per object and pushed down the tree by
 * propagateActive(), which tells the world about each component that wakes or sleeps. Changes to a
 * child list or to a child's own active flag mark the parent's activeChildren() cache stale.
 * Placement is not cached: worldRect() composes the transforms from the root down on each call.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/component.h"
#include "engine/world.h"

namespace engine {
namespace {
// With y pointing down, a positive angle turns clockwise: 90 degrees takes (1,0) to (0,1).
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

bool WorldRect::contains(Vec2 p) const {
  Vec2 l = toLocal(p);
  // `size` is already scaled, so it is divided back to match the local point: a width of 200 at
  // scale 2 gives a half of 50, and a point 80 from the centre is at 40, inside.
  Vec2 half{size.x / scale.x / 2, size.y / scale.y / 2};
  if (scale.x == 0 || scale.y == 0) return false;
  return std::fabs(l.x) <= std::fabs(half.x) && std::fabs(l.y) <= std::fabs(half.y);
}

Vec2 WorldRect::toLocal(Vec2 p) const {
  // Undoes worldRectIn() in reverse order: offset, then rotation, then scale.
  Vec2 d = rotate(p - center, -rotation);
  return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world) {}

GameObject::~GameObject() {
  // Children first, so that a component's destructor never sees a half-destroyed parent.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

const std::vector<GameObject*>& GameObject::activeChildren() const {
  if (activeChildrenStale_) {
    activeChildren_.clear();
    for (auto& ch : children_)
      if (ch->activeSelf_ && !ch->destroyed_) activeChildren_.push_back(ch.get());
    activeChildrenStale_ = false;
  }
  // The reference is to the cache itself, which the next call after a change refills in place.
  return activeChildren_;
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int from = siblingIndex();
  index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  auto self = std::move(sib[from]);
  sib.erase(sib.begin() + from);
  // The index counts places after the removal: in A B C D, moving A to 2 leaves B C D and gives B
  // C A D.
  sib.insert(sib.begin() + index, std::move(self));
  parent_->childrenChanged();
  world_.touch();
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

GameObject& GameObject::AddChild(std::string childName) { return world_.CreateObject(std::move(childName), this); }

void GameObject::SetParent(GameObject& newParent) {
  if (!parent_ || &newParent == parent_) return;
  for (GameObject* p = &newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this object.
  auto self = std::move(*it);
  sib.erase(it);
  parent_->childrenChanged();
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  newParent.childrenChanged();
  propagateActive(newParent.activeInHierarchy_);
  world_.touch();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (parent_) parent_->childrenChanged();
  // Under an inactive parent only the object's own flag changes; the components wake once the
  // parent does.
  propagateActive(parent_ ? parent_->activeInHierarchy_ : true);
  world_.touch();
}

void GameObject::propagateActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  // An unchanged state ends the walk here, so moving an object between two active parents runs no
  // activation.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Activation wakes parents before children; deactivation disables children first. A hook that flips
  // the object back (a panel hiding itself in OnEnable) ends the pass: its own call has done the rest.
  if (now) {
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
      world_.componentActivated(*components_[i]);
    for (size_t i = 0; i < children_.size() && activeInHierarchy_; ++i) children_[i]->propagateActive(true);
  } else {
    for (size_t i = 0; i < children_.size() && !activeInHierarchy_; ++i) children_[i]->propagateActive(false);
    for (size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i)
      world_.componentDeactivated(*components_[i]);
  }
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
  Component& added = *components_.back();
  // The world hears of the component before AddComponent() returns, so before the caller can set
  // fields on it.
  if (activeInHierarchy_) world_.componentActivated(added);
  world_.touch();
  return added;
}

void GameObject::markDestroyed() {
  if (destroyed_) return;
  bool wasActive = activeInHierarchy_;
  // Set before propagateActive(), which reads it and so switches off the whole subtree. The object
  // is only marked here, not deleted, and its descendants are reported to the world before it.
  destroyed_ = true;
  if (parent_) parent_->childrenChanged();
  if (wasActive) propagateActive(false);
  for (auto& ch : children_) ch->markDestroyed();
  world_.objectMarkedDestroyed(*this);
}

// Depth first: a child's whole subtree is searched before its next sibling. The object itself is
// not compared.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (auto& ch : children_) {
    if (ch->name == childName) return ch.get();
    if (auto* found = ch->FindChild(childName)) return found;
  }
  return nullptr;
}

WorldRect GameObject::worldRect() const {
  if (!parent_) return {{0, 0}, rect.size, {rect.localScale.x, rect.localScale.y}, rect.rotation};
  return worldRectIn(parent_->worldRect());
}

WorldRect GameObject::worldRectIn(const WorldRect& p) const {
  // The offset is scaled, then rotated, by the parent: with the parent at (100,50), scale 2 and
  // rotation 90, a local (10,0) becomes (20,0), then (0,20), and the centre is (100,70).
  Vec2 offset{rect.localPosition.x * p.scale.x, rect.localPosition.y * p.scale.y};
  WorldRect w;
  w.center = p.center + rotate(offset, p.rotation);
  w.scale = {p.scale.x * rect.localScale.x, p.scale.y * rect.localScale.y};
  w.size = {rect.size.x * w.scale.x, rect.size.y * w.scale.y};
  w.rotation = p.rotation + rect.rotation;
  return w;
}

}  // namespace engine
