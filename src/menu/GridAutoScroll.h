#pragma once
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/scroll_view.h"

// Scrolls a horizontal row so that the chosen item comes into view (the slide show's row of letters).
class GridAutoScroll : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> scrollRect;

  // Items in the right half of the row are scrolled one item further, so that the next one shows too.
  void StartAutoScroll(int index, int itemCount);
};
