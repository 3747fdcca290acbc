#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/slot_list.h"
#include "engine/time.h"

namespace engine {

class AudioSystem;
class Input;
class Physics2D;
class Registry;
class Resources;
class Services;
class Component;

// A template: builds a fresh copy of a piece of scene under a parent and returns its root.
using Template = std::function<GameObject&(GameObject& parent)>;
using SceneBuilder = std::function<void(World&)>;
// Receives what happened as JSON events: {"ev":"sound",...}, {"ev":"scene",...}, {"ev":"log",...}, ...
using EventSink = std::function<void(const nlohmann::json&)>;

struct WorldOptions {
  std::string contentRoot = "content";
  uint32_t seed = 1;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- the object tree --------------------------------------------------------------------------
  // The invisible root; scene objects are its children. Its centre is the canvas centre.
  GameObject& root() { return *root_; }
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& t, GameObject& parent);
  // Marks for destruction at the end of this frame, or after `delay` seconds of game time.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component);

  // First active object with that name in tree order, or "A/B" (B a descendant of A); null when none.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // Every active object in drawing order (parents before children, children in order); nothing below an
  // inactive one is visited. The second form also gives each object's place on the canvas.
  void forEachActive(const std::function<void(GameObject&)>& visit) const;
  void forEachActivePlaced(const std::function<void(GameObject&, const WorldRect&)>& visit) const;

  // While a BuildScope lives, Awake and OnEnable of new components wait until the build is complete,
  // so that a builder can set every reference first.
  class BuildScope {
   public:
    explicit BuildScope(World& w);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // --- frames and time ---------------------------------------------------------------------------
  // Runs one frame of `dt` seconds of real time.
  void step(float dt);
  // How long, in seconds of real time, the world can go without a frame: 0 when the next one has something to
  // do at once (routines waiting for frames or conditions, components to start, input, a scene to load, or
  // anything the last frame did, which others may answer), else the time to the next routine wait, delayed
  // call or destruction, asynchronous wait or end of a sound, and infinity when only input can change
  // anything. A window whose picture stands still may sleep that long. An Update that changes what is shown
  // keeps the picture moving; one that counts time without showing it would be put to sleep: such waits
  // belong in a routine or a delayed call.
  double idleSeconds() const;
  const Time& time() const { return time_; }
  void setTimeScale(float scale) { time_.timeScale = scale; }

  // --- scenes --------------------------------------------------------------------------------------
  void RegisterScene(int buildIndex, SceneBuilder builder);
  bool hasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
  // Replaces the scene at the end of the frame; the very first load happens at once.
  void LoadScene(int buildIndex);
  // Between frames: carries out a load asked for since the last frame.
  void applyPendingSceneLoad();
  int activeSceneIndex() const { return activeScene_; }

  // --- application ---------------------------------------------------------------------------------
  void focusChanged(bool focused);
  bool focused() const { return focused_; }
  // The wall clock: seconds since the epoch, moving with the real (in the headless world the simulated)
  // time since start. It starts at the machine's clock; a test or script may set where it starts.
  double wallClock() const { return wallClockStart_ + time_.unscaledTime; }
  void setWallClockStart(double secondsSinceEpoch) { wallClockStart_ = secondsSinceEpoch; }
  // The orderly quit: quit handlers run, then the store saves.
  void quit();
  bool quitRequested() const { return quitRequested_; }
  // Leaving asked for (the window's close, the game's own exit): a guard the game sets may refuse it, and
  // ask a parent first. Without one the game may always close.
  void setCloseGuard(std::function<bool()> mayClose) { closeGuard_ = std::move(mayClose); }
  bool mayClose() const { return !closeGuard_ || closeGuard_(); }
  void requestQuit() { quitRequested_ = true; }
  // Runs once at quit, after the components' OnApplicationQuit, whichever scene is loaded then. A second
  // registration under the same name replaces the first.
  void onQuit(const std::string& name, std::function<void()> handler);
  // The Back key went down in this frame.
  bool backKeyDown() const { return backKeyDown_; }
  void pressBackKey() { backKeyDown_ = true; }

  // --- services --------------------------------------------------------------------------------------
  Random& random() { return random_; }
  Registry& registry() { return *registry_; }
  Resources& resources() { return *resources_; }
  AudioSystem& audio() { return *audio_; }
  Input& input() { return *input_; }
  Physics2D& physics() { return *physics_; }
  Services& services() { return *services_; }
  void setServices(std::unique_ptr<Services> services);
  // Resumes `continuation` on the main thread after `seconds` of real time (see engine/async.h).
  void scheduleAsync(double seconds, std::coroutine_handle<> continuation);
  void setEventSink(EventSink sink) { events_ = std::move(sink); }
  void emit(nlohmann::json event) const;
  // Called by anything that changes what is drawn: a frame that did so is not idle.
  void touch() { ++revision_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class RoutineHandle;
  friend void detail::setWait(Routine::Handle, detail::Wait);
  friend struct RoutineRecord;

  static constexpr double kTimeEpsilon = 1e-6;  // 7 frames of 0.01 s reach a 0.07 s wait despite rounding

  // Keys of the timed lists: the moment, then the order in which they were made.
  using Due = std::pair<double, uint64_t>;
  struct DelayedCall {
    Component* owner;  // a component cancels its calls when it goes
    std::string name;
    std::function<void()> call;
  };
  struct QuitHandler {
    std::string name;
    std::function<void()> handler;
  };

  // lifecycle bookkeeping
  void componentActivated(Component& c);
  void componentDeactivated(Component& c);
  void awakeAndEnable(Component& c);
  void addLive(Component& c);
  void removeLive(Component& c);
  void objectMarkedDestroyed(GameObject& o);
  static bool alive(const Component& c);
  void sweepDestroyed();
  void notifyDestroyed(Component& c);
  void runDelayedDestroys();
  void notifyTreeDestroyed(GameObject& o);
  void replaceScene(int buildIndex);
  void destroyAllObjects();

  // routines
  struct RoutinePass;
  using Released = std::vector<std::shared_ptr<RoutineRecord>>;
  std::shared_ptr<RoutineRecord> startRoutine(Component& owner, Routine routine, std::string name);
  Released resume(RoutineRecord& r);
  void stopRecord(RoutineRecord& r);
  Released endRoutine(RoutineRecord& r);
  void forgetRoutine(RoutineRecord& r);
  void scheduleWait(RoutineRecord& r);
  void place(RoutineRecord& r, RoutineQueue& queue, double at);
  static void unschedule(RoutineRecord& r);
  Released releaseWaiters(RoutineRecord& r);
  bool waitSatisfied(RoutineRecord& r) const;
  void runRoutines(bool endOfFrame);
  void collectDue(RoutinePass& pass);
  void resumeWaiters(const RoutineRecord& ended, Released waiters, RoutinePass& pass);
  void invoke(Component& owner, std::string name, float seconds, std::function<void()> call);
  void cancelInvoke(Component& owner, const std::string_view* name);
  bool isInvoking(const Component& owner, std::string_view name) const;
  void runDelayedCalls();
  void runAsync();

  // frame phases
  void runStarts();
  void runFixedSteps();
  void runUpdates(void (Component::*hook)(), uint8_t idleBit);
  void compactLists();

  WorldOptions options_;
  Time time_;
  double fixedAccumulator_ = 0;
  std::unique_ptr<GameObject> root_;
  SlotList<Component, &Component::liveIndex_> live_;     // enabled components on active objects
  SlotList<Component, &Component::tickIndex_> ticking_;  // those of them with frame hooks of their own
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingAwake_;
  int buildDepth_ = 0;
  // Waiting routines: by game time, by real time, by frame, at the frame's end, those checked in every pass
  // (a condition, or nothing left to wait for), and conditions that only something else can make true.
  RoutineQueue routinesByTime_, routinesByRealTime_, routinesByFrame_, routinesAtFrameEnd_, routinesPolled_,
      routinesPolledOnEvents_;
  uint64_t routineOrder_ = 0;
  uint64_t passCount_ = 0;
  RoutinePass* pass_ = nullptr;  // the pass under way
  std::map<Due, DelayedCall> delayedCalls_;
  std::map<Due, Ref<GameObject>> delayedDestroys_;
  uint64_t delayedOrder_ = 0;
  // Refs: finalizing an object frees what was marked below it, and an OnDestroy may mark more.
  std::vector<Ref<GameObject>> destroyedObjects_;
  std::vector<Ref<Component>> destroyedComponents_;
  std::vector<QuitHandler> quitHandlers_;
  std::map<Due, std::coroutine_handle<>> asyncWaits_;
  std::map<int, SceneBuilder> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool backKeyDown_ = false;
  bool focused_ = true;
  double wallClockStart_;
  uint64_t revision_ = 1;  // counts changes to what is drawn
  uint64_t work_ = 0;  // counts what frames do beyond their hooks: routine steps, calls, starts, input
  bool busy_ = false;  // the last frame did some

  Random random_;
  std::unique_ptr<Registry> registry_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<Services> services_;
  EventSink events_;
  std::function<bool()> closeGuard_;
};

}  // namespace engine
