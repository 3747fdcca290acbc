/*
 * Makes motions as functions that turn an animator's clock into a pose. Growing and breathing
 * depend on the clock alone, while the hop also remembers when it began.
 */
#include "scene/widgets/collection_motions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace scene::motions {

namespace {
// 0 to 1 and a little beyond on the way.
float overshoot(float k) {
  // Gives 0 at k = 0 and exactly 1 at k = 1, with a peak of about 1.1 near k = 0.58.
  constexpr float s = 1.7f;
  float t = k - 1;
  return 1 + (s + 1) * t * t * t + s * t * t;
}
}  // namespace

engine::Motion growIn(float seconds) {
  return [seconds](engine::Animator& a) {
    engine::AnimPose p;
    // The clamp holds the scale at 1 once the time is up.
    p.scale = overshoot(std::clamp(static_cast<float>(a.clock() / seconds), 0.0f, 1.0f));
    return p;
  };
}

engine::Motion hopOnTrigger(std::string trigger, float seconds) {
  // The start time is shared because the lambda cannot change its own captured values; a negative
  // one means no hop yet.
  auto since = std::make_shared<double>(-1);
  return [trigger, seconds, since](engine::Animator& a) {
    // A trigger in mid-hop starts the hop over.
    if (a.consumeTrigger(trigger)) *since = a.clock();
    engine::AnimPose p;
    if (*since < 0) return p;
    float k = static_cast<float>((a.clock() - *since) / seconds);
    if (k >= 1) return p;
    // Half a sine wave: at k = 0.5 the scale is 1.08 and the offset -30, and both are back at rest
    // by k = 1.
    p.scale = 1 + 0.08f * static_cast<float>(std::sin(k * std::numbers::pi));
    p.offset = {0, -30 * static_cast<float>(std::sin(k * std::numbers::pi))};
    return p;
  };
}

engine::Motion breathe(float amount, float period) {
  return [amount, period](engine::Animator& a) {
    engine::AnimPose p;
    // By default the scale reaches 1.06 after 0.3 s and 0.94 after 0.9 s.
    p.scale = 1 + amount * static_cast<float>(std::sin(a.clock() * 2 * std::numbers::pi / period));
    return p;
  };
}

}  // namespace scene::motions
