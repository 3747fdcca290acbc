/*
 * Builds a padlock out of three objects on one screen: a ring, a round button over it and a hint
 * band. The `ParentsLock` component sits on the button's object and is handed the ring and the
 * hint, which start empty and hidden.
 */
#include "scene/parents/lock.h"

#include "engine/object.h"
#include "engine/ui/back_key.h"
#include "menu/GuideVoice.h"
#include "menu/ParentsLock.h"
#include "menu/menu_texts.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {
// The words are fixed and are not tied to the lock's hold time, so the two have to be changed
// together.
constexpr const char* kLockHint = "Для взрослых: держите замочек 1,5 секунды";
}

ParentsLock& parentsLock(engine::GameObject& screen, const std::string& name, engine::Vec2 centre,
                         float diameter, engine::Vec2 hintCentre) {
  // The ring is 30 units wider than the button, so a button of 120 gets a ring of 150 and a rim of
  // 15 shows all round. It is made first so that it lies under the button.
  auto& ring = panel(screen, name + "Ring", centre, {diameter + 30, diameter + 30}, style::kSun, (diameter + 30) / 2);
  ring.fillMethod = engine::Image::Fill::Radial360;
  ring.fillAmount = 0;
  ring.raycastTarget = false;
  auto& lockButton = iconButton(screen, name, "Icons/lock", centre, diameter, style::kCard);
  auto& lock = lockButton.gameObject().AddComponent<ParentsLock>();
  lock.ring = &ring;
  auto& hint = panel(screen, name + "Hint", hintCentre, {1300, 100}, style::kInk, 40).gameObject();
  label(hint, name + "HintText", kLockHint, {0, 0}, {1240, 90}, 44, style::kWhite).raycastTarget = false;
  // While the lock is held its hint is the topmost screen: Back lets go of the lock and reaches nothing under it.
  hint.AddComponent<engine::BackKeyHandler>().onBack.Bind(lock, "Cancel");
  hint.SetActive(false);
  lock.hint = &hint;
  // Without a guide voice a short tap passes silently.
  lock.onShortTap.AddListener([&lock] {
    if (GuideVoice::Instance) GuideVoice::Instance->Say({menuTexts::saySound("for_parents")});
  });
  return lock;
}

}  // namespace scene
