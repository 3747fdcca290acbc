#pragma once
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The slide show's scratch-mode toggle: its button and the picture that shows the mode.
class ScratchButtonView : public engine::Component {
 public:
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
};
