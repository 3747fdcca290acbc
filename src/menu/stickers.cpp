// The sticker reward: every fourth first-time win opens new stickers at the next menu start.
#include <algorithm>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "engine/time.h"
#include "menu/MenuHandler.h"
#include "menu/menu_texts.h"

void MenuHandler::grantStickerReward() {
  int first = PrefsStore::GetIntInRange("LAST_OPEN_STICKER", 0, storedRange::kMostCount);
  PrefsStore::SetVariable(PrefsKeys::PassGameCount, 0);
  // The path has more rewards than the collection has stickers: a full collection counts no sticker more,
  // which the board could never place. A collection that could not be read (said at start) stops nothing.
  int collection = stickerReward ? static_cast<int>(stickerReward->pictures.size()) : 0;
  if (collection > 0 && first >= collection) return;
  if (audioSource) audioSource->PlayOneShot(nextLevelMusic);
  OpenNewStickers();
  PrefsStore::SetVariable(PrefsKeys::StickerCount,
                          PrefsStore::GetIntInRange(PrefsKeys::StickerCount, 0, storedRange::kMostCount) + 1);
  if (stickerReward)
    StartRoutine(ShowStickerReward(first, nextLevelMusic ? nextLevelMusic->length : 0));
  else
    showStickerCount();
}

// A newly opened letter is shown first; the sticker comes after it and counts itself in as it lands
// (until then the counter shows the stickers earned before).
engine::Routine MenuHandler::ShowStickerReward(int first, float jingleSeconds) {
  // The reward may be put away as the scene goes, after this menu.
  stickerReward->landed = [menu = engine::Ref<MenuHandler>(this)] {
    if (menu) menu->showStickerCount();
  };
  double started = time().time;
  engine::WaitUntil bannerGone{
      [this] { return !newLetterBanner || !newLetterBanner->gameObject().activeSelf(); }};
  co_await bannerGone;
  if (!stickerReward) co_return;
  float waited = static_cast<float>(time().time - started);
  if (!stickerReward->Show(first, openStickerCount, std::max(0.0f, jingleSeconds - waited)))
    showStickerCount();
}

void MenuHandler::OpenNewStickers() {
  int first = PrefsStore::GetIntInRange("LAST_OPEN_STICKER", 0, storedRange::kMostCount);
  for (int n = first; n < first + openStickerCount; ++n)
    PrefsStore::SetVariable(composedKey("STICKER_OPEN", n), 0);
  PrefsStore::SetVariable("LAST_OPEN_STICKER", first + openStickerCount);
}

void MenuHandler::showStickerCount() {
  std::string label = menuTexts::stickerLabel(
      PrefsStore::GetIntInRange(PrefsKeys::PlacedStickers, 0, storedRange::kMostCount),
      PrefsStore::GetIntInRange(PrefsKeys::StickerCount, 0, storedRange::kMostCount));
  // Each counter sits on a badge of its own, shown while it counts.
  for (auto* counter : {&stickerCountTxt, &stickerCountBadge})
    if (*counter) {
      (*counter)->text = label;
      if (auto* badge = (*counter)->gameObject().parent()) badge->SetActive(!label.empty());
    }
}
