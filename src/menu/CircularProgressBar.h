#pragma once
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The loading ring: each time it is shown it fills from empty to full over `durationInSeconds`, eased by
// the time since it was shown or linear by the physics steps it has counted, with the filled share in
// whole per cent on its label (no percent sign). Once full it stays full.
class CircularProgressBar : public engine::Component {
 public:
  engine::Ref<engine::Image> loadingImage;  // drawn as a radial fill
  engine::Ref<engine::Text> loadingText;
  bool isLerp = true;
  float durationInSeconds = 5;
  float elapsedTime = 0;
  float startTime = 0;
  bool isComplete = false;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float fill() const;
};

// The share filled, in whole per cent; halves go to the even neighbour (12.5 shows 12, 13.5 shows 14).
int roundedPercent(float fill);
