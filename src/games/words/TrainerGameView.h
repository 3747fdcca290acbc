#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// The typing trainer's widgets: the letter keys (each with its letter as a label among its children),
// space, backspace, the typed text and the row of typed letter tiles.
class TrainerGameView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> Buttons;
  engine::Ref<engine::Button> Space;
  engine::Ref<engine::Button> Backspace;
  engine::Ref<engine::Text> InputText;
  engine::Ref<engine::GameObject> lettersGroup;
  engine::Ref<engine::ScrollView> lettersScroll;  // shows the end of the row as it grows
};
