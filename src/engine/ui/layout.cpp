/*
 * Positions an object's active children around its centre, starting from minus half the block's
 * length. GridLayout imposes one cell size, while RowLayout reads the children's scaled sizes and
 * may write their total back to the object.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object.h"

namespace engine {

namespace {
std::vector<GameObject*> activeChildren(GameObject& o) {
  std::vector<GameObject*> out;
  for (auto& ch : o.children())
    if (ch->activeSelf() && !ch->destroyed()) out.push_back(ch.get());
  return out;
}
}  // namespace

void GridLayout::arrange() {
  auto kids = activeChildren(gameObject());
  if (kids.empty()) return;
  Vec2 area = gameObject().rect.size;
  // The last column needs no gap, so one is added to the width: 320 with cells of 100 and gaps of
  // 10 gives 330 / 110 = 3. At least one column is kept.
  int cols = columns > 0 ? columns
                         : std::max(1, static_cast<int>(std::floor((area.x + spacing.x) / (cellSize.x + spacing.x))));
  int n = static_cast<int>(kids.size());
  int cells = std::max(n, reserve);
  int usedCols = std::min(cols, cells);
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  int rows = (cells + cols - 1) / cols;
  float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  for (int i = 0; i < n; ++i) {
    int r = i / cols, c = i % cols;
    auto& rt = kids[i]->rect;
    rt.size = cellSize;
    rt.localPosition.x = -blockW / 2 + cellSize.x / 2 + c * (cellSize.x + spacing.x);
    rt.localPosition.y = -blockH / 2 + cellSize.y / 2 + r * (cellSize.y + spacing.y);
  }
}

void RowLayout::arrange() {
  auto kids = activeChildren(gameObject());
  float total = 2 * padding;
  for (auto* k : kids) {
    Vec2 s{k->rect.size.x * k->rect.localScale.x, k->rect.size.y * k->rect.localScale.y};
    total += vertical ? s.y : s.x;
  }
  // For an empty list the unsigned size() - 1 would wrap to a huge number.
  if (!kids.empty()) total += spacing * static_cast<float>(kids.size() - 1);
  if (fitContent) {
    if (vertical)
      gameObject().rect.size.y = total;
    else
      gameObject().rect.size.x = total;
  }
  // Lengths 40 and 60 with spacing 10 and padding 5 total 120: this starts at -55, and the centres
  // fall at -35 and 25.
  float at = -total / 2 + padding;
  for (auto* k : kids) {
    float len = vertical ? k->rect.size.y * k->rect.localScale.y : k->rect.size.x * k->rect.localScale.x;
    float centre = at + len / 2;
    if (vertical) {
      k->rect.localPosition.y = centre;
      k->rect.localPosition.x = 0;
    } else {
      k->rect.localPosition.x = centre;
      k->rect.localPosition.y = 0;
    }
    at += len + spacing;
  }
}

}  // namespace engine
