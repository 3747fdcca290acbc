#pragma once
#include <memory>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/physics2d.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "games/words/PuzzleCorrectPlace.h"

// A sticker: it lies in the tray until the child drags it; its centre follows the finger, and the moment
// its trigger area touches its own place it sticks there for good. Let go anywhere else, it says `wrong`
// and goes back to its slot in the tray. A tap on a stuck sticker plays its name and sound again.
class PuzzlePiece : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::ITriggerHandler {
 public:
  static constexpr float kTapPauseSeconds = 0.5f;  // after sticking, taps are ignored this long

  engine::Ref<engine::GameObject> myCanvas;  // the board's top layer: the piece moves on it while dragged
  engine::Ref<engine::RowLayout> horizontalGroup;  // the tray
  engine::Ref<engine::ParticleSystem> particleSystem;
  engine::Ref<engine::GameObject> outlinePn;
  std::shared_ptr<engine::AudioClip> wrong, onClick, onPaste;
  engine::Ref<engine::Image> complete, shadow;
  engine::Ref<engine::Collider2D> collider2D;
  engine::Ref<PuzzleCorrectPlace> MyPlace;
  int ID = 0;
  engine::ClickEvent OnPlaced;
  engine::ClickEvent OnClick;

  bool CanDrag() const { return _canDrag; }
  bool OnCorrectPlace() const { return _onCorrectPlace; }
  void SetSprite(std::shared_ptr<engine::Sprite> completeSprite, std::shared_ptr<engine::Sprite> shadowSprite,
                 engine::Vec2 imageSize);
  // A sticker stuck on an earlier visit goes straight to its place; any other may be dragged.
  void Restore();

  void OnBeginDrag(engine::PointerEvent&) override;
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent&) override;
  void OnPointerClick(engine::PointerEvent& e) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void WrongPlace();
  void stick();
  void moveOntoPlace();
  void play(const std::shared_ptr<engine::AudioClip>& clip);

  bool _canDrag = true;
  bool _onCorrectPlace = false;
  bool _placed = false;
  bool _lifted = false;  // off the tray, on the board's top layer
  int _slot = 0;         // its place in the tray's order
};
