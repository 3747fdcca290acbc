#pragma once
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// A padlock for grown-ups: held for kHoldSeconds it opens what lies behind it (onUnlocked); its ring fills
// and a hint shows while it is held. A shorter tap, or Back during the hold, opens nothing; a short tap
// says why (onShortTap).
class ParentsLock : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  static constexpr float kHoldSeconds = 1.5f;
  engine::Ref<engine::Image> ring;
  engine::Ref<engine::GameObject> hint;
  engine::ClickEvent onUnlocked, onShortTap;

  bool held() const { return held_; }
  void OnPointerDown(engine::PointerEvent&) override;
  void OnPointerUp(engine::PointerEvent&) override;
  void Update() override;
  void OnDisable() override { Cancel(); }
  // Lets go of the hold: nothing opens (Back during the hold).
  void Cancel();

 private:
  float heldSeconds() const;
  bool held_ = false;
  double since_ = 0;
};
