#pragma once
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"

namespace scene {

// Shows the picture of another image. A letter button keeps its picture in child 0, under its frame
// (child 1); the frame's face shows that picture again so that it is not hidden.
class TilePicture : public engine::Component {
 public:
  engine::Ref<engine::Image> source;
  void LateUpdate() override {
    auto* own = gameObject().GetComponent<engine::Image>();
    if (own && source) own->sprite = source->sprite;
  }
};

}  // namespace scene
