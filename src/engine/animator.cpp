/*
 * Computes poses from time rather than from stored frames. Update advances the animator's own
 * clock by the frame time multiplied by speed, then asks motion for the pose; the motions work
 * from that clock, the flags and the time since a flag last changed.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace engine {

void Animator::SetBool(const std::string& name, bool value) {
  auto it = bools_.find(name);
  // Setting the same value again must not restart sinceChange.
  if (it != bools_.end() && it->second == value) return;
  bools_[name] = value;
  changedAt_[name] = clock_;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

double Animator::sinceChange(const std::string& flag) const {
  auto it = changedAt_.find(flag);
  // A flag never set counts from clock zero.
  return it == changedAt_.end() ? clock_ : clock_ - it->second;
}

void Animator::Update() {
  clock_ += time().deltaTime * speed;
  pose_ = motion ? motion(*this) : AnimPose{};
}

namespace motions {

Motion pulseWhile(std::string flag, float amount, float period) {
  return [flag, amount, period](Animator& a) {
    AnimPose p;
    if (!a.GetBool(flag)) return p;
    double t = a.sinceChange(flag);
    // With amount 0.1 and period 2, the scale is 1.1 after 0.5 s and 0.9 after 1.5 s.
    p.scale = 1 + amount * static_cast<float>(std::sin(t * 2 * std::numbers::pi / period));
    return p;
  };
}

Motion popOnce(float seconds) {
  return [seconds](Animator& a) {
    float k = std::clamp(static_cast<float>(a.clock() / seconds), 0.0f, 1.0f);
    AnimPose p;
    p.scale = 1 + 0.6f * k;
    p.alpha = 1 - k;
    return p;
  };
}

Motion flashWhile(std::string flag) {
  return [flag](Animator& a) {
    AnimPose p;
    if (!a.GetBool(flag)) {
      p.alpha = 0;
      return p;
    }
    // Grows to full size in 0.4 s: at 0.2 s k is 0.5 and the scale 0.65.
    float k = std::clamp(static_cast<float>(a.sinceChange(flag) / 0.4), 0.0f, 1.0f);
    p.scale = 0.3f + 0.7f * k;
    return p;
  };
}

}  // namespace motions
}  // namespace engine
