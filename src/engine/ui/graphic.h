#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Something drawn: an image or a text label. A raycast target takes pointer hits (and blocks what lies
// under it).
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

}  // namespace engine
