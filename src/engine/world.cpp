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
  // Routines end with their object, not when only the component is switched off.
  if (!c.object_->activeInHierarchy() || c.destroyed_) c.stopRoutines();
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  removeLive(c);
  c.OnDisable();
}

void World::addLive(Component& c) {
  c.liveIndex_ = live_.size();
  live_.push_back(&c);
}

// Hiding a screen of many components costs what it hides, not what stays.
void World::removeLive(Component& c) {
  if (c.liveIndex_ >= live_.size() || live_[c.liveIndex_] != &c) return;
  live_[c.liveIndex_] = nullptr;
  liveHoles_ = true;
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
      std::erase_if(c->object_->components_, [&](auto& owned) { return owned.get() == c.get(); });
  }
  for (auto& o : objects)
    if (o && o->parent_ && !o->parent_->destroyed_) finalizeDestroy(*o);
  compactLists();
  touch();
}

// OnDestroy goes once to each component that woke: one that never did has nothing to take down.
void World::notifyDestroyed(Component& c) {
  if (!c.awoken_ || c.destroyNotified_) return;
  c.destroyNotified_ = true;
  c.OnDestroy();
}

void World::finalizeDestroy(GameObject& o) {
  std::function<void(GameObject&)> notify = [&](GameObject& g) {
    for (auto& ch : g.children_) notify(*ch);
    for (auto& c : g.components_) {
      c->destroyed_ = true;
      notifyDestroyed(*c);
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

void World::onQuit(const std::string& name, std::function<void()> handler) {
  auto same = std::find_if(quitHandlers_.begin(), quitHandlers_.end(), [&](auto& q) { return q.name == name; });
  if (same != quitHandlers_.end())
    same->handler = std::move(handler);
  else
    quitHandlers_.push_back({name, std::move(handler)});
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
    q.handler();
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
  std::vector<const RoutineRecord*> stepped;  // went on early, right after the routine they waited for
  for (size_t i = 0; i < count; ++i) {
    auto r = routines_[i];
    if (r->ended || r->running || std::find(stepped.begin(), stepped.end(), r.get()) != stepped.end())
      continue;
    bool atEnd = std::holds_alternative<WaitEndOfFrame>(r->wait);
    if (endOfFrame ? atEnd : (!atEnd && waitSatisfied(*r))) {
      resume(*r);
      resumeWaiters(*r, count, stepped);
    }
  }
}

// A routine waiting for one that has just ended goes on in the same pass, not a frame later.
void World::resumeWaiters(const RoutineRecord& ended, size_t count,
                          std::vector<const RoutineRecord*>& stepped) {
  if (!ended.ended) return;
  for (size_t j = 0; j < count; ++j) {
    auto w = routines_[j];
    auto* awaited = std::get_if<RoutineHandle>(&w->wait);
    if (w->ended || w->running || !awaited || awaited->record().get() != &ended) continue;
    stepped.push_back(w.get());
    resume(*w);
    resumeWaiters(*w, count, stepped);
  }
}

void World::runDelayedCalls() {
  std::erase_if(delayedCalls_, [](auto& d) { return !d.call || !d.owner || !alive(*d.owner); });
  std::vector<std::pair<double, uint64_t>> due;  // (time, order)
  for (auto& d : delayedCalls_)
    if (time_.time + kTimeEpsilon >= d.due) due.emplace_back(d.due, d.order);
  std::sort(due.begin(), due.end());
  // A call may cancel, add or destroy: look each one up again just before it runs.
  for (auto& [at, order] : due) {
    auto it =
        std::find_if(delayedCalls_.begin(), delayedCalls_.end(), [&](auto& d) { return d.order == order; });
    if (it == delayedCalls_.end() || !it->call || !it->owner || !alive(*it->owner)) continue;
    std::exchange(it->call, nullptr)();
  }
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
  if (std::exchange(liveHoles_, false)) {
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
  }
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
