#pragma once
#include "engine/component.h"
#include "engine/input.h"
#include "engine/ref.h"

namespace engine {

class GameObject;

// Scrolls its `content` child inside its own rect (which clips what lies outside) by dragging. The
// normalised position runs from 0 (left or top end) to 1 (right or bottom end).
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<GameObject> content;
  bool horizontal = true;
  bool vertical = false;

  float horizontalNormalizedPosition() const { return position_.x; }
  float verticalNormalizedPosition() const { return position_.y; }
  void setHorizontalNormalizedPosition(float p);
  void setVerticalNormalizedPosition(float p);

  void OnBeginDrag(PointerEvent&) override {}
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent&) override {}
  void LateUpdate() override { place(); }

 private:
  void place();
  Vec2 position_{0, 0};
};

}  // namespace engine
