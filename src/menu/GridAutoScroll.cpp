/*
 * Turns an item's index into a scroll position from 0 to 1: of 10 items, index 4 gives 0.4 and
 * index 5 gives 0.6.
 */
#include "menu/GridAutoScroll.h"

void GridAutoScroll::StartAutoScroll(int index, int itemCount) {
  if (!scrollRect || itemCount <= 0) return;
  int half = itemCount / 2;
  int j = index >= half ? index + 1 : index;
  scrollRect->setHorizontalNormalizedPosition(static_cast<float>(j * 100) / static_cast<float>(itemCount) /
                                              100.0f);
}
