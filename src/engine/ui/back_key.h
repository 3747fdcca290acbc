#pragma once
#include "engine/component.h"
#include "engine/ui/button.h"

namespace engine {

class World;

// Takes the Back key for the screen or panel it sits on. When the Back key goes down, only the topmost
// active handler (the last one in drawing order) gets it. With nothing bound it hides its own object, so a
// panel that should simply close needs no more than the component.
class BackKeyHandler : public Component {
 public:
  ClickEvent onBack;
  void HandleBack();
};

// Hands a Back key press to the topmost active handler; false when there is none.
bool dispatchBackKey(World& world);

}  // namespace engine
