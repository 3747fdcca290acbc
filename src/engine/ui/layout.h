#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Places the active children in a grid of equal cells, row by row from the top left, the whole block
// centred in the object. `columns` 0 fits as many as the width allows. Children take the cell size.
class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;
  // The block is laid out for at least this many cells, so cells keep their places while children are
  // added one by one.
  int reserve = 0;
  void arrange();
  void LateUpdate() override { arrange(); }
};

// Places the active children side by side (or one under another), centred, keeping their sizes. With
// `fitContent` the object takes the size of the row, as a scroll view's content does.
class RowLayout : public Component {
 public:
  bool vertical = false;
  float spacing = 0;
  float padding = 0;
  bool fitContent = false;
  void arrange();
  void LateUpdate() override { arrange(); }
};

}  // namespace engine
