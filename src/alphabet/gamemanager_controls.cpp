// The controls show, every frame, whether they do anything at the moment and what is on.
#include <algorithm>

#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace {

// Indices into buttonSprites, the list showBackground also draws from, so reordering it affects
// both.
constexpr size_t kPauseIcon = 6, kPlayIcon = 7;
constexpr engine::Vec3 kRest{1, 1, 1}, kOn{1.3f, 1.3f, 1};

void showOn(engine::GameObject* button, bool on) {
  if (button) button->rect.localScale = on ? kOn : kRest;
}

}  // namespace

void gamemanager::LateUpdate() { refreshControls(); }

void gamemanager::refreshControls() {
  size_t icon = sequencePlaying() ? kPauseIcon : kPlayIcon;
  auto* play = soundman ? soundman->GetComponent<engine::Image>() : nullptr;
  if (play && icon < buttonSprites.size()) play->sprite = buttonSprites[icon];

  // At a speed of exactly 1 neither button is enlarged.
  showOn(Bt1.get(), gspeed > 1);
  showOn(Bt2.get(), gspeed < 1);

  // The modes with the longer guess queues: 33, 33 and 21 letters, against 10 or 11.
  bool paging = zvukitype == 1 || zvukitype == 2 || zvukitype == 4;
  for (auto& button : PageButtons) setInteractable(button.get(), paging);
  setInteractable(GuessSoundButton.get(), !finishzvuk);

  timer.refreshControls();

  // Without a hold timeNow is 0, so lockHeldSeconds() would count from startup; hence the explicit
  // 0.
  if (LockRing)
    LockRing->fillAmount = ButDownBlock3 ? std::min(lockHeldSeconds() / kLockHoldSeconds, 1.0f) : 0;
}
