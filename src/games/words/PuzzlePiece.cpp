/*
 * Moves a sticker between the tray, the board's top layer and its place. Dragging lifts it and
 * follows the finger; touching MyPlace ends the drag through stick, while a release before that
 * goes through WrongPlace back to the tray. stick stores a key per ID, and Restore finds it later
 * and puts the sticker in place without sound or OnPlaced.
 */
#include "games/words/PuzzlePiece.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "engine/audio.h"
#include "engine/prefs.h"
#include "engine/world.h"

namespace {
constexpr const char* kCompletedPrefix = "STICKER_COMPLETED";
}  // namespace

void PuzzlePiece::SetSprite(std::shared_ptr<engine::Sprite> completeSprite,
                            std::shared_ptr<engine::Sprite> shadowSprite, engine::Vec2 imageSize) {
  gameObject().rect.size = imageSize;
  if (complete) {
    complete->sprite = std::move(completeSprite);
    complete->gameObject().rect.size = imageSize;
  }
  if (shadow) {
    shadow->sprite = std::move(shadowSprite);
    shadow->gameObject().rect.size = imageSize;
  }
}

void PuzzlePiece::Restore() {
  // Only the key's presence counts; stick stores 0 under it.
  if (!engine::PlayerPrefs::store().HasKey(composedKey(kCompletedPrefix, ID))) {
    _canDrag = true;
    return;
  }
  _canDrag = false;
  _onCorrectPlace = true;
  moveOntoPlace();
  if (collider2D) collider2D->setEnabled(false);
  if (MyPlace)
    if (auto* area = MyPlace->gameObject().GetComponent<engine::Collider2D>()) area->setEnabled(false);
}

void PuzzlePiece::OnBeginDrag(engine::PointerEvent&) {
  if (!_canDrag) return;
  play(onClick);
  if (!myCanvas || _lifted) return;
  // Lifted off the tray, so that the tray's layout leaves it to the finger and it is drawn over the board.
  _lifted = true;
  // Slot and centre are read before SetParent, which changes both the order and the frame they are
  // measured in.
  _slot = gameObject().siblingIndex();
  engine::Vec2 at = myCanvas->worldRect().toLocal(gameObject().worldCenter());
  gameObject().SetParent(*myCanvas);
  gameObject().rect.localPosition = {at.x, at.y, 0};
  gameObject().rect.localScale = {1, 1, 1};
}

void PuzzlePiece::OnDrag(engine::PointerEvent& e) {
  if (!_canDrag || !myCanvas) return;
  if (outlinePn) outlinePn->SetActive(true);
  // A finger that leaves the window leaves the sticker at the edge, still in reach.
  engine::WorldRect board = myCanvas->worldRect();
  engine::Vec2 half = board.size * 0.5f;
  // A board centred at x 500 and 800 wide allows 100 to 900, so a finger at 950 leaves the
  // sticker's centre at 900.
  engine::Vec2 p{std::clamp(e.position.x, board.center.x - half.x, board.center.x + half.x),
                 std::clamp(e.position.y, board.center.y - half.y, board.center.y + half.y)};
  engine::Vec2 local = board.toLocal(p);
  gameObject().rect.localPosition = {local.x, local.y, 0};
}

void PuzzlePiece::OnEndDrag(engine::PointerEvent&) {
  // Once stuck, _canDrag is false, so letting go afterwards does not send the sticker back.
  if (_canDrag) WrongPlace();
}

void PuzzlePiece::WrongPlace() {
  play(wrong);
  if (outlinePn) outlinePn->SetActive(false);
  _canDrag = true;
  if (_lifted && horizontalGroup) {
    gameObject().SetParent(horizontalGroup->gameObject());
    // The slot counts among the tray's children, so the sticker must be back under the tray before
    // this and in order before the row is arranged.
    gameObject().SetSiblingIndex(_slot);
    horizontalGroup->arrange();
  }
  _lifted = false;
}

void PuzzlePiece::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* place = other.gameObject().GetComponent<PuzzleCorrectPlace>();
  if (place && MyPlace == place && !_onCorrectPlace) stick();
}

void PuzzlePiece::stick() {
  _canDrag = false;
  moveOntoPlace();
  if (outlinePn) outlinePn->SetActive(false);
  if (particleSystem) particleSystem->Play();
  // Set before OnPlaced, so its listeners already see OnCorrectPlace() as true; the stored key
  // comes only at the end.
  _onCorrectPlace = true;
  OnPlaced.Invoke();
  _placed = true;
  Invoke("placed", kTapPauseSeconds, [this] { _placed = false; });
  if (MyPlace)
    if (auto* area = MyPlace->gameObject().GetComponent<engine::Collider2D>()) area->setEnabled(false);
  if (collider2D) collider2D->setEnabled(false);
  play(onPaste);
  PrefsStore::SetVariable(composedKey(kCompletedPrefix, ID), 0);
}

void PuzzlePiece::moveOntoPlace() {
  // Without a child to hold it the sticker stays where it is.
  if (!MyPlace || MyPlace->gameObject().childCount() == 0) return;
  gameObject().SetParent(*MyPlace->gameObject().child(0));
  gameObject().rect.localPosition = {0, 0, 0};
  gameObject().rect.localScale = {1, 1, 1};
  _lifted = false;
}

// A tap, not the release of a drag that ends over the piece.
void PuzzlePiece::OnPointerClick(engine::PointerEvent& e) {
  if (e.dragging) return;
  if (_onCorrectPlace && !_placed) OnClick.Invoke();
}

void PuzzlePiece::play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) world().audio().playFree(clip);
}
