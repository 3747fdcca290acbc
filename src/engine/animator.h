#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// How an animation changes the look of its object this frame; the renderer applies it on top of the
// object's own transform and colour.
struct AnimPose {
  float scale = 1;
  float alpha = 1;
  float rotation = 0;  // degrees
  Vec2 offset{0, 0};
};

class Animator;
// A motion reads the animator's flags and clock and gives the pose.
using Motion = std::function<AnimPose(Animator&)>;

// Named bool flags, triggers and a speed drive a procedural motion.
class Animator : public Component {
 public:
  Motion motion;
  float speed = 1;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  // True once per SetTrigger: the motion consumes it.
  bool consumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

  // Seconds (scaled by speed) since the animator was enabled, and since a flag last changed.
  double clock() const { return clock_; }
  double sinceChange(const std::string& flag) const;
  const AnimPose& pose() const { return pose_; }

  void OnEnable() override { clock_ = 0; }
  void OnDisable() override { pose_ = {}; }
  void Update() override;

 private:
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, double, std::less<>> changedAt_;
  std::set<std::string, std::less<>> triggers_;
  double clock_ = 0;
  AnimPose pose_;
};

// Ready-made motions.
namespace motions {
// Breathes in and out while the flag is on.
Motion pulseWhile(std::string flag, float amount = 0.08f, float period = 0.6f);
// Swells and fades out once, from the moment the animator is enabled.
Motion popOnce(float seconds = 0.35f);
// Bursts out when the flag goes on (for fireworks drawn by a particle effect beside it).
Motion flashWhile(std::string flag);
}  // namespace motions

}  // namespace engine
