#include "menu/CircularProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/time.h"

namespace {

// Equal within a millionth of the larger value (or a few of the smallest floats, near zero).
bool approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

int roundedPercent(float fill) {
  return static_cast<int>(std::nearbyint(std::clamp(fill, 0.0f, 1.0f) * 100));
}

void CircularProgressBar::OnEnable() {
  startTime = static_cast<float>(time().time);
  elapsedTime = 0;
  isComplete = false;
  if (loadingImage) loadingImage->fillAmount = 0;
  if (loadingText) loadingText->text = std::to_string(roundedPercent(0));  // not its last figure
}

void CircularProgressBar::FixedUpdate() {
  if (isComplete) return;
  if (!isLerp) elapsedTime += time().fixedDeltaTime;
  float amount = fill();
  if (loadingImage) loadingImage->fillAmount = amount;
  if (loadingText) loadingText->text = std::to_string(roundedPercent(amount));
  if (approximately(amount, 1)) {
    // Counted steps may stop a rounding error short of full.
    if (loadingImage) loadingImage->fillAmount = 1;
    isComplete = true;
    engine::logDebug("Loading Complete");
  }
}

// A ring without a duration is full at once.
float CircularProgressBar::fill() const {
  if (!(durationInSeconds > 0)) return 1;
  if (isLerp) {
    float a = std::clamp((static_cast<float>(time().time) - startTime) / durationInSeconds, 0.0f, 1.0f);
    return std::clamp(3 * a * a - 2 * a * a * a, 0.0f, 1.0f);
  }
  return std::clamp(elapsedTime / durationInSeconds, 0.0f, 1.0f);
}
