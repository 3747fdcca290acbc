#pragma once
#include <deque>
#include <limits>
#include <set>
#include <vector>

#include "engine/keys.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class GameObject;
class World;

struct PointerEvent {
  Vec2 position;       // canvas point
  Vec2 pressPosition;
  Vec2 delta;
  bool dragging = false;
};

// Handlers a component may implement to receive pointer input on its object (or, for the handlers that
// bubble, on a child without a handler of that kind).
struct IPointerDownHandler { virtual void OnPointerDown(PointerEvent&) = 0; virtual ~IPointerDownHandler() = default; };
struct IPointerUpHandler { virtual void OnPointerUp(PointerEvent&) = 0; virtual ~IPointerUpHandler() = default; };
struct IPointerClickHandler { virtual void OnPointerClick(PointerEvent&) = 0; virtual ~IPointerClickHandler() = default; };
struct IPointerEnterHandler { virtual void OnPointerEnter(PointerEvent&) = 0; virtual ~IPointerEnterHandler() = default; };
struct IPointerExitHandler { virtual void OnPointerExit(PointerEvent&) = 0; virtual ~IPointerExitHandler() = default; };
struct IBeginDragHandler { virtual void OnBeginDrag(PointerEvent&) = 0; virtual ~IBeginDragHandler() = default; };
struct IDragHandler { virtual void OnDrag(PointerEvent&) = 0; virtual ~IDragHandler() = default; };
struct IEndDragHandler { virtual void OnEndDrag(PointerEvent&) = 0; virtual ~IEndDragHandler() = default; };

// Pointer routing for one pointer (mouse or a finger):
//  - the topmost active object with a raycast-target graphic under the pointer is hit, unless a scroll
//    view around it cuts that point off;
//  - a press goes to the nearest object (the hit or an ancestor) with a press handler; click and drag
//    handlers are looked up the same way, each on its own;
//  - a release goes to the object that took the press; a click follows when the release is over the same
//    click handler as the press;
//  - once the pointer has moved beyond the drag threshold, the drag handler gets drag start and drag moves;
//    when that is not the object that took the press, the press object gets its release at once and no
//    click follows; the release ends the drag;
//  - while the button or finger is down, every object the pointer enters gets an enter (and the one it
//    leaves an exit), also while dragging; the press itself enters the object under it, and the release
//    leaves everything. A mouse is one finger: moved with no button held it touches nothing.
// A key goes to the topmost active IKeyDownHandler. Events are queued and handled inside the next frame.
class Input {
 public:
  explicit Input(World& world) : world_(world) {}
  void pointerDown(Vec2 canvasPoint);
  void pointerMove(Vec2 canvasPoint);
  void pointerUp(Vec2 canvasPoint);
  void keyDown(Key key);
  bool pointerIsDown() const { return pressed_; }
  // The real time (since start) of the last press or key handled; -infinity before the first.
  double lastActionTime() const { return lastAction_; }
  // Events wait to be handled in the next frame.
  bool pending() const { return !queue_.empty(); }

  // The topmost raycast target under the point, or null.
  GameObject* raycast(Vec2 canvasPoint) const;
  // The object whose handlers a press at the point reaches first (press, else click, else drag), or null.
  GameObject* receiverAt(Vec2 canvasPoint) const;
  void dispatch();

  float dragThreshold = 10;

 private:
  enum class Kind { Down, Move, Up, KeyDown };
  struct Queued { Kind kind; Vec2 point; Key key = Key::Unknown; };
  void handleDown(Vec2 p);
  void handleMove(Vec2 p);
  void handleUp(Vec2 p);
  void handleKey(Key key);
  void updateHover(GameObject* hit, PointerEvent& e);

  World& world_;
  std::deque<Queued> queue_;
  bool pressed_ = false;
  PointerEvent event_;
  Ref<GameObject> press_, click_, drag_;
  std::vector<Ref<GameObject>> hovered_;
  bool eligibleForClick_ = false;
  double lastAction_ = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
