#pragma once
#include "engine/component.h"
#include "engine/object.h"

namespace scene {

// Hides its own object: for panels that a tap closes.
class PanelCloser : public engine::Component {
 public:
  void Close() { gameObject().SetActive(false); }
};

}  // namespace scene
