/*
 * Queues pointer and key events and, when dispatch() runs, turns them into handler calls on
 * components in the object tree. A press raycasts once and remembers its receivers in press_,
 * click_ and drag_; moves and the release go to those objects, whatever lies under the pointer by
 * then. A single event_ lives from press to release and is passed to the pointer handlers by
 * reference. Hover is tracked separately, as the chain of objects from the hit upwards, and
 * compared with the previous chain.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"

namespace engine {

namespace {

template <class H>
H* handlerOn(GameObject& o) {
  for (auto& c : o.components())
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<H*>(c.get())) return h;
  return nullptr;
}

// The nearest object, from `o` up through its parents, with a handler of kind H.
template <class H>
GameObject* handlerObject(GameObject* o) {
  // The climb ends at the root, which has no parent and is never returned, even if it has a
  // handler.
  for (; o && o->parent(); o = o->parent())
    if (handlerOn<H>(*o)) return o;
  return nullptr;
}

// Calls each enabled handler of kind H on the target, not just the first. Enabled state is tested
// right before each call, so a handler that disables a later component keeps it from being called.
template <class H, class F>
void send(const Ref<GameObject>& target, F&& call) {
  if (!target || !target->activeInHierarchy()) return;
  std::vector<Component*> receivers;  // a handler may add components
  for (auto& comp : target->components()) receivers.push_back(comp.get());
  for (Component* c : receivers)
    if (c->isActiveAndEnabled())
      if (auto* h = dynamic_cast<H*>(c)) call(*h);
}

// The last raycast target under `p` below `parent`, in drawing order. An enabled scroll view shows its
// content only within its own rect, so only there does the content take taps.
void topmostTarget(GameObject& parent, Vec2 p, GameObject*& top) {
  for (auto& child : parent.children()) {
    if (!child->activeInHierarchy()) continue;
    bool inside = child->worldRect().contains(p);
    if (auto* g = child->GetComponent<Graphic>(); g && g->raycastTarget && g->isActiveAndEnabled() && inside)
      top = child.get();
    auto* scroll = child->GetComponent<ScrollView>();
    if (scroll && scroll->enabled() && !inside) continue;
    topmostTarget(*child, p, top);
  }
}

}  // namespace

void Input::pointerDown(Vec2 p) { queue_.push_back({Kind::Down, p}); }
void Input::pointerMove(Vec2 p) { queue_.push_back({Kind::Move, p}); }
void Input::pointerUp(Vec2 p) { queue_.push_back({Kind::Up, p}); }
void Input::keyDown(Key key) { queue_.push_back({Kind::KeyDown, {}, key}); }

GameObject* Input::raycast(Vec2 p) const {
  GameObject* top = nullptr;
  topmostTarget(world_.root(), p, top);
  return top;
}

GameObject* Input::receiverAt(Vec2 p) const {
  GameObject* hit = raycast(p);
  if (GameObject* press = handlerObject<IPointerDownHandler>(hit)) return press;
  if (GameObject* click = handlerObject<IPointerClickHandler>(hit)) return click;
  return handlerObject<IDragHandler>(hit);
}

void Input::dispatch() {
  // Runs until the queue is empty, so an event queued by a handler is handled in this same call.
  while (!queue_.empty()) {
    Queued q = queue_.front();
    queue_.pop_front();
    switch (q.kind) {
      case Kind::Down: handleDown(q.point); break;
      case Kind::Move: handleMove(q.point); break;
      case Kind::Up: handleUp(q.point); break;
      case Kind::KeyDown: handleKey(q.key); break;
    }
  }
}

void Input::handleDown(Vec2 p) {
  // A second press without a release first ends the running one at its last known position.
  if (pressed_) handleUp(event_.position);
  lastAction_ = world_.time().unscaledTime;
  pressed_ = true;
  event_ = PointerEvent{p, p, {0, 0}, false};
  GameObject* hit = raycast(p);
  updateHover(hit, event_);
  GameObject* pressObj = handlerObject<IPointerDownHandler>(hit);
  GameObject* clickObj = handlerObject<IPointerClickHandler>(hit);
  // An object with only a click handler also takes the press, so that a drag beginning on another
  // object can cancel its click.
  press_ = pressObj ? pressObj : clickObj;
  click_ = clickObj;
  drag_ = handlerObject<IDragHandler>(hit);
  eligibleForClick_ = true;
  send<IPointerDownHandler>(press_, [&](auto& h) { h.OnPointerDown(event_); });
}

void Input::handleMove(Vec2 p) {
  event_.delta = p - event_.position;
  event_.position = p;
  if (!pressed_) return;
  updateHover(raycast(p), event_);
  if (!drag_) return;
  Vec2 moved = p - event_.pressPosition;
  // Measured from the press point, not the previous move: with a threshold of 10, a press at
  // (100,100) moved to (106,108) is hypot(6,8) = 10 away and starts the drag.
  if (!event_.dragging && std::hypot(moved.x, moved.y) >= dragThreshold) {
    event_.dragging = true;
    send<IBeginDragHandler>(drag_, [&](auto& h) { h.OnBeginDrag(event_); });
    // When one object takes both press and drag it stays eligible, so releasing over it gives a
    // click as well as the drag end.
    if (press_ != drag_) {
      send<IPointerUpHandler>(press_, [&](auto& h) { h.OnPointerUp(event_); });
      eligibleForClick_ = false;
      press_ = nullptr;
    }
  }
  if (event_.dragging) send<IDragHandler>(drag_, [&](auto& h) { h.OnDrag(event_); });
}

void Input::handleUp(Vec2 p) {
  if (!pressed_) return;
  // A release at a new point counts as a move first, so it can still start a drag and cancel the
  // click.
  if (!(p == event_.position)) handleMove(p);
  pressed_ = false;
  GameObject* hit = raycast(p);
  // Order on release: up, click, drag end, hover exits. event_.dragging stays set throughout, so
  // these handlers can tell a drag from a tap.
  send<IPointerUpHandler>(press_, [&](auto& h) { h.OnPointerUp(event_); });
  Ref<GameObject> releaseClick = handlerObject<IPointerClickHandler>(hit);
  if (eligibleForClick_ && click_ && releaseClick == click_)
    send<IPointerClickHandler>(click_, [&](auto& h) { h.OnPointerClick(event_); });
  if (event_.dragging) send<IEndDragHandler>(drag_, [&](auto& h) { h.OnEndDrag(event_); });
  updateHover(nullptr, event_);
  event_.dragging = false;
  press_ = click_ = drag_ = nullptr;
}

void Input::handleKey(Key key) {
  lastAction_ = world_.time().unscaledTime;
  IKeyDownHandler* topmost = nullptr;
  world_.forEachActive([&](GameObject& o) {
    if (auto* h = handlerOn<IKeyDownHandler>(o)) topmost = h;
  });
  // Called after the walk, so the handler may change the tree.
  if (topmost) topmost->OnKeyDown(key);
}

void Input::updateHover(GameObject* hit, PointerEvent& e) {
  std::vector<Ref<GameObject>> now;
  for (GameObject* o = hit; o && o->parent(); o = o->parent()) now.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  // Exits run innermost first, enters outermost first. Moving from A to its sibling B in one panel
  // gives A an exit and B an enter; the panel is in both chains and hears nothing.
  for (auto& old : hovered_)
    if (old && !contains(now, old)) send<IPointerExitHandler>(old, [&](auto& h) { h.OnPointerExit(e); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!contains(hovered_, *it)) send<IPointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(e); });
  hovered_ = std::move(now);
}

}  // namespace engine
