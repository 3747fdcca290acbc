#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace scene {

// Shows a game's answer line one character to a box, so that each dash is a place the child sees being
// filled. The line's own label stays the game's record and is not drawn.
class AnswerSlots : public engine::Component {
 public:
  engine::Ref<engine::Text> line;
  std::vector<engine::Ref<engine::Text>> slots;  // each the label of its box, the box its parent
  void LateUpdate() override;
};

}  // namespace scene
