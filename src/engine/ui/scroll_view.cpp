/*
 * Keeps a scroll position between 0 and 1 per axis and derives the content's local position from
 * it. Setters and drags only change the position and then call place(), which also runs in
 * LateUpdate, so a new content or view size takes effect without a call.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void ScrollView::setHorizontalNormalizedPosition(float p) {
  position_.x = std::clamp(p, 0.0f, 1.0f);
  place();
}

void ScrollView::setVerticalNormalizedPosition(float p) {
  position_.y = std::clamp(p, 0.0f, 1.0f);
  place();
}

void ScrollView::OnDrag(PointerEvent& e) {
  if (!content) return;
  Vec2 view = gameObject().rect.size;
  Vec2 extra = content->rect.size - view;
  // Dividing by the overhang keeps the content under the finger: with 600 to spare, a drag of 60
  // shifts the position by 0.1, which place() turns back into 60.
  if (horizontal && extra.x > 0) position_.x = std::clamp(position_.x - e.delta.x / extra.x, 0.0f, 1.0f);
  if (vertical && extra.y > 0) position_.y = std::clamp(position_.y - e.delta.y / extra.y, 0.0f, 1.0f);
  place();
}

void ScrollView::place() {
  if (!content) return;
  Vec2 extra = content->rect.size - gameObject().rect.size;
  auto& pos = content->rect.localPosition;
  // For a view 400 wide and content 1000 wide, position 0 gives 300 and position 1 gives -300;
  // content that fits is centred.
  pos.x = extra.x > 0 ? extra.x / 2 - position_.x * extra.x : 0;
  pos.y = extra.y > 0 ? extra.y / 2 - position_.y * extra.y : 0;
}

}  // namespace engine
