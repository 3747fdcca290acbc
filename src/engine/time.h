#pragma once

namespace engine {

// Sampled once per frame. Game time is scaled by timeScale; the unscaled clock is the app's real time
// since start (simulated in the headless world).
struct Time {
  double time = 0;
  float deltaTime = 0;
  float timeScale = 1;
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  long frameCount = 0;
  double realtimeSinceStartup() const { return unscaledTime; }
};

}  // namespace engine
