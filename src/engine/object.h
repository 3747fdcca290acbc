#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component_cast.h"
#include "engine/component_list.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Component;
class World;

// Position, size, scale and rotation of an object relative to its parent, in canvas units (the canvas is
// 1920 x 1080, x to the right, y downwards). The position is the offset of the object's centre from the
// parent's centre.
struct RectTransform {
  Vec3 localPosition;
  Vec2 size{100, 100};
  Vec3 localScale{1, 1, 1};
  float rotation = 0;  // degrees, clockwise
};

// Where an object lies on the canvas after its parents' transforms.
struct WorldRect {
  Vec2 center;
  Vec2 size;  // scaled
  Vec2 scale{1, 1};
  float rotation = 0;
  bool contains(Vec2 p) const;
  // A point of the canvas in the object's own unscaled, unrotated frame (centre at 0,0).
  Vec2 toLocal(Vec2 p) const;
};

// What a walk of the tree reads of each object (its transform, whether it is active, its components and
// its shown children) lies together in its first two cache lines: a large scene is walked at the speed of
// a small one.
class GameObject : public Lifetime {
 public:
  RectTransform rect;

 private:
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  mutable bool activeChildrenStale_ = true;
  bool leaving_ = false;        // taken from its parent in the sweep under way
  bool losesChildren_ = false;  // has children leaving in it
  ComponentList components_;
  mutable std::vector<GameObject*> activeChildren_;

 public:
  GameObject(World& world, std::string name);
  ~GameObject();

  std::string name;
  std::string tag;

  World& world() const { return world_; }
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The children that are active by themselves, in order: a walk of what is shown passes over a hidden
  // subtree without looking at it. Changes to the tree are seen at the next call.
  const std::vector<GameObject*>& activeChildren() const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // Creates an empty child, last in order.
  GameObject& AddChild(std::string childName);
  // Moves this object under another parent (last in order).
  void SetParent(GameObject& newParent);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const ComponentList& components() const { return components_; }

  // The first descendant with that name, in tree order (inactive ones too).
  GameObject* FindChild(std::string_view childName) const;

  WorldRect worldRect() const;
  // Its place on the canvas given its parent's: what worldRect() computes, without going up the tree.
  WorldRect worldRectIn(const WorldRect& parentRect) const;
  // Local position expressed in the parent's frame after the parent's transforms: the object's centre.
  Vec2 worldCenter() const { return worldRect().center; }

 private:
  friend class World;
  friend class Component;
  Component& attach(std::unique_ptr<Component> c);
  void propagateActive(bool parentActive);
  void markDestroyed();
  void childrenChanged() { activeChildrenStale_ = true; }

  World& world_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = detail::componentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto& c : components_)
    if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
  for (auto& ch : children_) {
    auto more = ch->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace engine
