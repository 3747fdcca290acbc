#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class World;
struct Time;

// Behaviour attached to a scene object. The world calls the lifecycle hooks:
//   Awake      once, when the object is first active (after the scene or template that made it is built)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update (at the start of the next frame)
//   Update     every frame; FixedUpdate every physics step; LateUpdate after all Updates (those it has)
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when the object or component is really destroyed (end of frame), if it ever woke
//   OnApplicationFocus / OnApplicationQuit  from the platform
class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component();

  GameObject& gameObject() const { return *object_; }
  World& world() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame hooks of this class tell the world, when called, that the component has nothing to do in
  // them, and the world stops calling them. An override does not call them.
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Starts a routine and runs it up to its first wait. A named routine can be stopped by that name.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  // Stops every running routine started under that name (routines it waits for go on).
  void StopRoutine(std::string_view name);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Runs `call` once after `seconds` of game time (also while inactive), unless cancelled or this component
  // or its object is destroyed first.
  void Invoke(std::string name, float seconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 private:
  friend class GameObject;
  friend class World;
  void stopRoutines();
  void keepRoutine(std::shared_ptr<RoutineRecord> r);

  enum : uint8_t { kIdleUpdate = 1, kIdleFixedUpdate = 2, kIdleLateUpdate = 4, kIdleHooks = 7 };
  // What the frame and a walk of the tree read sits first, in the cache line that the class's table pointer
  // opens.
  GameObject* object_ = nullptr;
  uint8_t idleHooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool destroyNotified_ = false;  // OnDestroy ran
  size_t liveIndex_ = 0;          // its place in the world's list of enabled components
  size_t tickIndex_ = 0;          // and in its list of those with frame hooks of their own
  std::vector<std::shared_ptr<RoutineRecord>> routines_;  // ended ones are let go as it grows
  size_t routinesCompactAt_ = 8;
  std::vector<std::pair<double, uint64_t>> invokes_;  // its pending delayed calls, by the world's key
};

}  // namespace engine
