#pragma once
#include <memory>

#include "engine/resources.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture tinted by `color`, or a plain (optionally rounded) panel when there is no picture.
class Image : public Graphic {
 public:
  enum class Fill { None, Radial360 };

  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = true;
  float cornerRadius = 0;  // for panels without a picture; half the height makes a pill
  bool drawPanel = true;   // without a picture: false draws nothing (an invisible hit area)
  Fill fillMethod = Fill::None;
  float fillAmount = 1;    // 0..1 of the radial fill, clockwise from the top
};

}  // namespace engine
