#include "engine/world.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/services.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // 7 frames of 0.01 s reach a 0.07 s wait despite rounding
}

World::World(WorldOptions options)
    : options_(std::move(options)),
      root_(std::make_unique<GameObject>(*this, "")),
      random_(options_.seed),
      registry_(std::make_unique<Registry>()),
      resources_(std::make_unique<Resources>(options_.contentRoot)),
      audio_(std::make_unique<AudioSystem>(*this)),
      input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics2D>(*this)),
      services_(std::make_unique<Services>()) {
  root_->rect.size = {1920, 1080};
  root_->activeInHierarchy_ = true;
}

World::~World() {
  destroyAllObjects();
  routines_.clear();
  for (auto& [due, h] : asyncWaits_) h.destroy();
  asyncWaits_.clear();
}

void World::setServices(std::unique_ptr<Services> services) {
  services_ = services ? std::move(services) : std::make_unique<Services>();
}

void World::emit(nlohmann::json event) const {
  if (!events_) return;
  event["t"] = std::round(time_.time * 10000.0) / 10000.0;
  events_(event);
}

// --- the object tree -------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  GameObject* p = parent ? parent : root_.get();
  p->children_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *p->children_.back();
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
    delayedDestroys_.push_back({Ref<GameObject>(&object), time_.time + delay});
    return;
  }
  object.markDestroyed();
}

void World::Destroy(Component& c) {
  if (c.destroyed_) return;
  componentDeactivated(c);
  c.destroyed_ = true;
  c.CancelInvoke();
  destroyedThisFrame_.push_back(nullptr);  // makes the sweep look at component lists
}

void World::objectMarkedDestroyed(GameObject& o) {
  destroyedThisFrame_.push_back(&o);
}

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
  for (auto& ch : o.children()) {
    if (!ch->activeInHierarchy()) continue;
    visit(*ch);
    visitActive(*ch, visit);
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
  c.stopRoutines();
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  removeLive(c);
  c.OnDisable();
}

void World::addLive(Component& c) { live_.push_back(&c); }

void World::removeLive(Component& c) {
  auto it = std::find(live_.begin(), live_.end(), &c);
  if (it != live_.end()) *it = nullptr;
}

void World::sweepDestroyed() {
  if (destroyedThisFrame_.empty()) return;
  auto marked = std::move(destroyedThisFrame_);
  destroyedThisFrame_.clear();
  // Components destroyed on their own.
  std::function<void(GameObject&)> sweepComponents = [&](GameObject& o) {
    auto& cs = o.components_;
    for (size_t i = 0; i < cs.size();) {
      if (cs[i]->destroyed_ && !o.destroyed_) {
        cs[i]->OnDestroy();
        cs.erase(cs.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    for (auto& ch : o.children_) sweepComponents(*ch);
  };
  if (std::find(marked.begin(), marked.end(), nullptr) != marked.end()) sweepComponents(*root_);
  for (GameObject* o : marked)
    if (o && o->parent_ && !o->parent_->destroyed_) finalizeDestroy(*o);
  compactLists();
  touch();
}

void World::finalizeDestroy(GameObject& o) {
  std::function<void(GameObject&)> notify = [&](GameObject& g) {
    for (auto& ch : g.children_) notify(*ch);
    for (auto& c : g.components_) {
      if (!c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
      }
    }
  };
  notify(o);
  auto& sib = o.parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& c) { return c.get() == &o; });
  if (it != sib.end()) sib.erase(it);
}

void World::runDelayedDestroys() {
  std::vector<GameObject*> due;
  for (auto& d : delayedDestroys_)
    if (d.object && time_.time + kTimeEpsilon >= d.due) due.push_back(d.object.get());
  std::erase_if(delayedDestroys_, [&](auto& d) { return !d.object || time_.time + kTimeEpsilon >= d.due; });
  for (GameObject* o : due) o->markDestroyed();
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
  std::erase_if(routines_, [](auto& r) { return r->ended; });
}

// --- scenes ------------------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, SceneBuilder builder) { scenes_[buildIndex] = std::move(builder); }

void World::LoadScene(int buildIndex) {
  if (!hasScene(buildIndex)) {
    logError("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  if (activeScene_ < 0 && !inFrame_)
    replaceScene(buildIndex);
  else
    pendingScene_ = buildIndex;
}

void World::applyPendingSceneLoad() {
  if (!inFrame_ && pendingScene_ >= 0) replaceScene(std::exchange(pendingScene_, -1));
}

void World::replaceScene(int buildIndex) {
  destroyAllObjects();
  std::erase_if(quitHandlers_, [](auto& q) { return !q.owner; });
  activeScene_ = buildIndex;
  emit({{"ev", "scene"}, {"index", buildIndex}});
  BuildScope scope(*this);
  scenes_[buildIndex](*this);
}

// --- application -------------------------------------------------------------------------------------

void World::focusChanged(bool focused) {
  std::vector<Ref<Component>> all;
  for (Component* c : live_)
    if (c) all.emplace_back(c);
  for (auto& c : all)
    if (c) c->OnApplicationFocus(focused);
}

void World::onQuit(Component& owner, std::function<void()> handler) {
  quitHandlers_.push_back({Ref<Component>(&owner), std::move(handler)});
}

void World::quit() {
  if (quitDone_) return;
  quitDone_ = true;
  quitRequested_ = true;
  std::vector<Ref<Component>> all;
  for (Component* c : live_)
    if (c) all.emplace_back(c);
  for (auto& c : all)
    if (c) c->OnApplicationQuit();
  for (auto& q : std::vector(quitHandlers_))
    if (q.owner) q.handler();
  PlayerPrefs::store().Save();
}

// --- routines ----------------------------------------------------------------------------------------

std::shared_ptr<RoutineRecord> World::startRoutine(Component& owner, Routine routine, std::string name) {
  auto r = std::make_shared<RoutineRecord>();
  r->owner = &owner;
  r->name = std::move(name);
  r->root = routine.release();
  if (!r->root) {
    r->ended = true;
    return r;
  }
  r->root.promise().record = r.get();
  r->current = r->root;
  routines_.push_back(r);
  std::erase_if(owner.routines(), [](auto& old) { return old->ended; });
  owner.routines().push_back(r);
  resume(*r);
  return r;
}

void World::resume(RoutineRecord& r) {
  if (r.ended || r.stopRequested) return;
  r.wait = std::monostate{};
  r.running = true;
  r.current.resume();
  r.running = false;
  if (r.stopRequested || r.root.done()) r.destroyFrames();
}

void World::stopRecord(RoutineRecord& r) {
  if (r.ended) return;
  r.stopRequested = true;
  // A routine that stops itself finishes its current step; its frames go when it next waits.
  if (!r.running) r.destroyFrames();
}

bool World::waitSatisfied(RoutineRecord& r) const {
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, std::monostate>) return true;
        if constexpr (std::is_same_v<W, WaitFrames>) return time_.frameCount >= r.waitUntilFrame;
        if constexpr (std::is_same_v<W, WaitSeconds>) return time_.time + kTimeEpsilon >= r.waitUntilTime;
        if constexpr (std::is_same_v<W, WaitSecondsRealtime>)
          return time_.unscaledTime + kTimeEpsilon >= r.waitUntilTime;
        if constexpr (std::is_same_v<W, WaitEndOfFrame>) return false;
        if constexpr (std::is_same_v<W, WaitUntil>) return !w.condition || w.condition();
        if constexpr (std::is_same_v<W, RoutineHandle>) return !w.running();
      },
      r.wait);
}

void World::runRoutines(bool endOfFrame) {
  // Routines started during this pass ran their first step already; they wait for the next frame.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto r = routines_[i];
    if (r->ended || r->running) continue;
    bool atEnd = std::holds_alternative<WaitEndOfFrame>(r->wait);
    if (endOfFrame ? atEnd : (!atEnd && waitSatisfied(*r))) resume(*r);
  }
}

void World::runDelayedCalls() {
  std::vector<DelayedCall> due;
  for (auto& d : delayedCalls_)
    if (d.call && d.owner && time_.time + kTimeEpsilon >= d.due) due.push_back(std::move(d));
  std::erase_if(delayedCalls_, [](auto& d) { return !d.call || !d.owner; });
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& d : due)
    if (d.owner) d.call();
}

void World::scheduleAsync(double seconds, std::coroutine_handle<> continuation) {
  asyncWaits_.emplace_back(time_.unscaledTime + seconds, continuation);
}

void World::runAsync() {
  std::vector<std::coroutine_handle<>> due;
  std::erase_if(asyncWaits_, [&](auto& w) {
    if (time_.unscaledTime + kTimeEpsilon < w.first) return false;
    due.push_back(w.second);
    return true;
  });
  for (auto h : due) h.resume();
}

// --- frames --------------------------------------------------------------------------------------------

void World::runStarts() {
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // starts when it is next enabled
    c->started_ = true;
    c->Start();
  }
}

void World::runUpdates(void (Component::*hook)()) {
  size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->started_ && !c->destroyed_) (c->*hook)();
  }
}

void World::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    runUpdates(&Component::FixedUpdate);
    physics_->step();
  }
  if (steps == 8) fixedAccumulator_ = 0;  // a long stall: do not try to catch up
}

void World::compactLists() {
  std::erase(live_, nullptr);
  std::erase_if(routines_, [](auto& r) { return r->ended; });
}

void World::step(float dt) {
  inFrame_ = true;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  audio_->advance(time_.deltaTime);
  runStarts();
  input_->dispatch();
  runFixedSteps();
  runUpdates(&Component::Update);
  runRoutines(false);
  runDelayedCalls();
  runAsync();
  runUpdates(&Component::LateUpdate);
  runRoutines(true);
  runDelayedDestroys();
  sweepDestroyed();
  compactLists();
  inFrame_ = false;
  backKeyDown_ = false;
  applyPendingSceneLoad();
}

}  // namespace engine
