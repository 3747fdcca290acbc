/*
 * Drives the world frame by frame: a step advances the clocks, then runs sounds, starts, input,
 * physics, updates, routines, delayed calls and destruction in a fixed order. A scene load, unless
 * it is the first and outside a frame, is only noted and carried out between frames. Hooks may
 * change the lists they are called from, hence the copies and rechecks. The counters work_ and
 * revision_ show whether a frame did anything, from which idleSeconds tells how long the next one
 * can wait.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics2d.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/back_key.h"

namespace engine {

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
  wallClockStart_ = static_cast<double>(std::time(nullptr));
  root_->rect.size = {1920, 1080};
  // CreateObject derives a child's active state from its parent's, so without this nothing in the
  // tree would be active.
  root_->activeInHierarchy_ = true;
}

World::~World() {
  destroyAllObjects();
  // What an OnDestroy made goes too, while the lists it may wait in still exist.
  root_->children_.clear();
  root_->childrenChanged();
  // The map holds bare handles, so coroutines still waiting are destroyed here, not resumed.
  for (auto& [due, h] : asyncWaits_) h.destroy();
  asyncWaits_.clear();
}

void World::setServices(std::unique_ptr<Services> services) {
  // Null puts a fresh Services in place, because services() dereferences the pointer unchecked.
  services_ = services ? std::move(services) : std::make_unique<Services>();
}

void World::emit(nlohmann::json event) const {
  if (!events_) return;
  // Game time to four decimals: 1.23456 becomes 12345.6, rounds to 12346 and is sent as 1.2346.
  event["t"] = std::round(time_.time * 10000.0) / 10000.0;
  events_(event);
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
  // The request is cleared before the builder runs, so a LoadScene made by the builder stays
  // pending for the next time.
  if (!inFrame_ && pendingScene_ >= 0) replaceScene(std::exchange(pendingScene_, -1));
}

void World::replaceScene(int buildIndex) {
  destroyAllObjects();
  activeScene_ = buildIndex;
  emit({{"ev", "scene"}, {"index", buildIndex}});
  // Holds back Awake and OnEnable until the builder returns; by then activeScene_ already names
  // the new scene.
  BuildScope scope(*this);
  scenes_[buildIndex](*this);
}

// --- application -------------------------------------------------------------------------------------

void World::focusChanged(bool focused) {
  focused_ = focused;
  // Handlers may enable, disable or destroy components, so the calls go over a copy of refs, each
  // checked just before its call.
  std::vector<Ref<Component>> all;
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]) all.emplace_back(c);
  for (auto& c : all)
    if (c) c->OnApplicationFocus(focused);
}

void World::onQuit(const std::string& name, std::function<void()> handler) {
  auto same =
      std::find_if(quitHandlers_.begin(), quitHandlers_.end(), [&](auto& q) { return q.name == name; });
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
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]) all.emplace_back(c);
  for (auto& c : all)
    if (c) c->OnApplicationQuit();
  // Runs over a copy, so a handler may itself call onQuit; a name it adds is not run in this quit.
  for (auto& q : std::vector(quitHandlers_)) q.handler();
  PlayerPrefs::store().Save();
}

// --- frames --------------------------------------------------------------------------------------------

void World::runStarts() {
  // A Start may activate more components; these land in the emptied list and start in the next
  // frame.
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  if (!pending.empty()) ++work_;
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || c->started_) continue;
    // Dropping it loses nothing: awakeAndEnable queues a component again as long as it has not
    // started.
    if (!c->isActiveAndEnabled()) continue;  // starts when it is next enabled
    c->started_ = true;
    c->Start();
  }
}

void World::runUpdates(void (Component::*hook)(), uint8_t idleBit) {
  // The count is taken once, so components appended by a hook wait for the next run.
  size_t count = ticking_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = ticking_[i];
    if (!c || !c->started_ || c->destroyed_ || (c->idleHooks_ & idleBit)) continue;
    (c->*hook)();
    if (c->idleHooks_ == Component::kIdleHooks) ticking_.remove(*c);
  }
}

void World::runFixedSteps() {
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next
  // frame.
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    runUpdates(&Component::FixedUpdate, Component::kIdleFixedUpdate);
    physics_->step();
  }
  if (steps == 8) fixedAccumulator_ = 0;  // a long stall: do not try to catch up
}

void World::compactLists() {
  live_.compact();
  ticking_.compact();
}

void World::step(float dt) {
  uint64_t before = work_ + revision_;
  inFrame_ = true;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  size_t voices = audio_->voices().size();
  audio_->advance(time_.deltaTime);
  if (audio_->voices().size() != voices) ++work_;
  runStarts();
  if (input_->pending()) ++work_;
  input_->dispatch();
  if (backKeyDown_) {
    ++work_;
    dispatchBackKey(*this);
  }
  runFixedSteps();
  runUpdates(&Component::Update, Component::kIdleUpdate);
  runRoutines(false);
  runDelayedCalls();
  runAsync();
  runUpdates(&Component::LateUpdate, Component::kIdleLateUpdate);
  runRoutines(true);
  runDelayedDestroys();
  sweepDestroyed();
  compactLists();
  // Must come before applyPendingSceneLoad, which does nothing while a frame is under way.
  inFrame_ = false;
  backKeyDown_ = false;
  applyPendingSceneLoad();
  PlayerPrefs::store().FrameEnded();
  // Compared after the scene load, so that what the load changed also makes the frame busy.
  busy_ = work_ + revision_ != before;
}

// Routines in routinesPolledOnEvents_ do not count here, since passing time alone cannot release
// them.
double World::idleSeconds() const {
  if (busy_ || pendingScene_ >= 0 || !pendingStart_.empty() || input_->pending() || backKeyDown_ ||
      !routinesPolled_.empty() || !routinesByFrame_.empty() || !routinesAtFrameEnd_.empty())
    return 0;
  auto first = [](const auto& list) { return list.empty() ? INFINITY : list.begin()->first.first; };
  auto firstRoutine = [](const RoutineQueue& q) { return q.empty() ? INFINITY : q.firstMoment(); };
  double game =
      std::min({firstRoutine(routinesByTime_), first(delayedCalls_), first(delayedDestroys_)}) - time_.time;
  game = std::min(game, audio_->secondsToNextEnd());
  double real = std::min(firstRoutine(routinesByRealTime_), first(asyncWaits_)) - time_.unscaledTime;
  // Game time is turned into real time: 2 seconds at a scale of 0.5 take 4. At scale 0 game waits
  // never come due and are left out.
  if (time_.timeScale > 0) real = std::min(real, game / time_.timeScale);
  return std::max(0.0, real);
}

}  // namespace engine
