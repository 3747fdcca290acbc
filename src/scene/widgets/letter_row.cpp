/*
 * Builds a scrolling row from two nested objects: the strip carries the background and the scroll
 * view, and the row inside it carries the layout and is what the scroll view moves.
 */
#include "scene/widgets/letter_row.h"

#include "engine/object.h"
#include "engine/ui/layout.h"
#include "scene/widgets/widgets.h"

namespace scene {

LetterRow letterRow(engine::GameObject& parent, const LetterRowLook& look) {
  auto& strip = panel(parent, look.strip, look.centre, look.size, look.colour, look.radius).gameObject();
  auto& scroll = strip.AddComponent<engine::ScrollView>();
  // The row starts as wide as the strip; `fitContent` then sizes it by its letters.
  auto& row = node(strip, look.row, {0, 0}, {look.size.x, look.letterHeight});
  auto& layout = row.AddComponent<engine::RowLayout>();
  layout.spacing = look.spacing;
  layout.padding = look.padding;
  layout.fitContent = true;
  scroll.content = &row;
  return {scroll, row};
}

}  // namespace scene
