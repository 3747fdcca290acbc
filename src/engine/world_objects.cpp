// The object tree of the world and the lifecycle of its components.
#include "engine/world.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

// --- the object tree -------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  GameObject* p = parent ? parent : root_.get();
  p->children_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *p->children_.back();
  p->childrenChanged();
  o.parent_ = p;
  o.activeInHierarchy_ = p->activeInHierarchy_ && !p->destroyed_;
  touch();
  return o;
}

GameObject& World::Instantiate(const Template& t, GameObject& parent) {
  BuildScope scope(*this);
  return t(parent);
}

void World::Destroy(GameObject& object, float delay) {
  if (&object == root_.get()) return;
  if (delay > 0) {
    delayedDestroys_.emplace(Due{time_.time + delay, delayedOrder_++}, &object);
    return;
  }
  object.markDestroyed();
}

void World::Destroy(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  componentDeactivated(c);
  c.CancelInvoke();
  destroyedComponents_.emplace_back(&c);
}

void World::objectMarkedDestroyed(GameObject& o) { destroyedObjects_.emplace_back(&o); }

bool World::alive(const Component& c) { return !c.destroyed_ && !c.object_->destroyed(); }

namespace {
GameObject* findIn(const GameObject& from, std::string_view name, bool activeOnly) {
  for (auto& ch : from.children()) {
    if (activeOnly && !ch->activeInHierarchy()) continue;
    if (ch->destroyed()) continue;
    if (ch->name == name) return ch.get();
    if (auto* f = findIn(*ch, name, activeOnly)) return f;
  }
  return nullptr;
}

GameObject* findPath(const GameObject& root, std::string_view path, bool activeOnly) {
  const GameObject* at = &root;
  GameObject* found = nullptr;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    found = findIn(*at, part, activeOnly);
    if (!found) return nullptr;
    at = found;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return found;
}

void collectTagged(const GameObject& from, std::string_view tag, std::vector<GameObject*>& out) {
  for (auto& ch : from.children()) {
    if (!ch->activeInHierarchy() || ch->destroyed()) continue;
    if (ch->tag == tag) out.push_back(ch.get());
    collectTagged(*ch, tag, out);
  }
}

void visitActive(GameObject& o, const std::function<void(GameObject&)>& visit) {
  for (GameObject* ch : o.activeChildren()) {
    if (!ch->activeInHierarchy()) continue;
    visit(*ch);
    visitActive(*ch, visit);
  }
}

void visitPlaced(GameObject& o, const WorldRect& rect,
                 const std::function<void(GameObject&, const WorldRect&)>& visit) {
  for (GameObject* ch : o.activeChildren()) {
    if (!ch->activeInHierarchy()) continue;
    WorldRect own = ch->worldRectIn(rect);
    visit(*ch, own);
    visitPlaced(*ch, own, visit);
  }
}
}  // namespace

GameObject* World::Find(std::string_view nameOrPath) const { return findPath(*root_, nameOrPath, true); }

GameObject* World::FindIncludingInactive(std::string_view nameOrPath) const {
  return findPath(*root_, nameOrPath, false);
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  collectTagged(*root_, tag, out);
  return out;
}

void World::forEachActive(const std::function<void(GameObject&)>& visit) const { visitActive(*root_, visit); }

void World::forEachActivePlaced(const std::function<void(GameObject&, const WorldRect&)>& visit) const {
  visitPlaced(*root_, root_->worldRect(), visit);
}

World::BuildScope::BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
  if (--world_.buildDepth_ > 0) return;
  // Awake may build more (templates), which appends to the list; index, do not iterate.
  for (size_t i = 0; i < world_.pendingAwake_.size(); ++i)
    if (Component* c = world_.pendingAwake_[i].get()) world_.awakeAndEnable(*c);
  world_.pendingAwake_.clear();
}

// --- lifecycle -------------------------------------------------------------------------------------

void World::componentActivated(Component& c) {
  if (c.destroyed_) return;
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  awakeAndEnable(c);
}

void World::awakeAndEnable(Component& c) {
  if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
  }
  if (!c.enabled_ || c.enabledCalled_) return;
  c.enabledCalled_ = true;
  addLive(c);
  if (!c.started_) pendingStart_.emplace_back(&c);
  c.OnEnable();
}

void World::componentDeactivated(Component& c) {
  // Routines end with their object, not when only the component is switched off.
  if (!c.object_->activeInHierarchy() || c.destroyed_) c.stopRoutines();
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  removeLive(c);
  c.OnDisable();
}

void World::addLive(Component& c) {
  live_.add(c);
  if (c.idleHooks_ != Component::kIdleHooks) ticking_.add(c);
}

// Hiding a screen of many components costs what it hides, not what stays.
void World::removeLive(Component& c) {
  live_.remove(c);
  ticking_.remove(c);
}

// What is destroyed in the sweep marks more for the next one.
void World::sweepDestroyed() {
  if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
  auto components = std::exchange(destroyedComponents_, {});
  auto objects = std::exchange(destroyedObjects_, {});
  for (auto& c : components) {
    if (!c) continue;
    notifyDestroyed(*c);
    // A component destroyed on its own leaves its object; one whose object goes too leaves with it.
    if (!c->object_->destroyed())
      c->object_->components_.eraseIf([&](auto& owned) { return owned.get() == c.get(); });
  }
  // Only the topmost of a destroyed subtree is taken from its parent; the rest go with it. Each parent's
  // children are compacted once, however many of them go.
  std::vector<GameObject*> parents;
  for (auto& o : objects) {
    if (!o || !o->parent_ || o->parent_->destroyed_) continue;
    notifyTreeDestroyed(*o);
    o->leaving_ = true;
    if (!std::exchange(o->parent_->losesChildren_, true)) parents.push_back(o->parent_);
  }
  for (GameObject* p : parents) {
    p->losesChildren_ = false;
    std::erase_if(p->children_, [](auto& c) { return c->leaving_; });
    p->childrenChanged();
  }
  compactLists();
  touch();
}

// OnDestroy goes once to each component that woke: one that never did has nothing to take down.
void World::notifyDestroyed(Component& c) {
  if (!c.awoken_ || c.destroyNotified_) return;
  c.destroyNotified_ = true;
  c.OnDestroy();
}

// An OnDestroy may add components and children to the tree it is in: index, do not iterate. What it adds
// is inactive (its object is destroyed), never wakes, and goes with the tree.
void World::notifyTreeDestroyed(GameObject& o) {
  for (size_t i = 0; i < o.children_.size(); ++i) notifyTreeDestroyed(*o.children_[i]);
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    c.destroyed_ = true;
    notifyDestroyed(c);
  }
}

// Marks in the order the destructions were asked for.
void World::runDelayedDestroys() {
  std::vector<std::pair<uint64_t, Ref<GameObject>>> due;
  while (!delayedDestroys_.empty() && delayedDestroys_.begin()->first.first <= time_.time + kTimeEpsilon) {
    auto node = delayedDestroys_.extract(delayedDestroys_.begin());
    if (node.mapped()) due.emplace_back(node.key().second, node.mapped());
  }
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
  work_ += due.size();
  for (auto& [order, o] : due)
    if (o) o->markDestroyed();
}

void World::destroyAllObjects() {
  std::vector<GameObject*> scene;
  for (auto& c : root_->children_) scene.push_back(c.get());
  for (GameObject* o : scene) o->markDestroyed();
  sweepDestroyed();
  delayedCalls_.clear();
  delayedDestroys_.clear();
  pendingStart_.clear();
  pendingAwake_.clear();
}

}  // namespace engine
