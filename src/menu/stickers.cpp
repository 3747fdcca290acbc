// The sticker reward: every fourth first-time win opens new stickers at the next menu start.
#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "menu/MenuHandler.h"
#include "menu/menu_texts.h"

void MenuHandler::grantStickerReward() {
  if (audioSource) audioSource->PlayOneShot(nextLevelMusic);
  int first = PrefsStore::GetIntInRange("LAST_OPEN_STICKER", 0, storedRange::kMostCount);
  OpenNewStickers();
  if (stickerReward)
    stickerReward->Show(first, openStickerCount, nextLevelMusic ? nextLevelMusic->length : 0);
  PrefsStore::SetVariable(PrefsKeys::PassGameCount, 0);
  PrefsStore::SetVariable(PrefsKeys::StickerCount,
                          PrefsStore::GetIntInRange(PrefsKeys::StickerCount, 0, storedRange::kMostCount) + 1);
}

void MenuHandler::OpenNewStickers() {
  int first = PrefsStore::GetIntInRange("LAST_OPEN_STICKER", 0, storedRange::kMostCount);
  for (int n = first; n < first + openStickerCount; ++n)
    PrefsStore::SetVariable(composedKey("STICKER_OPEN", n), 0);
  PrefsStore::SetVariable("LAST_OPEN_STICKER", first + openStickerCount);
}

void MenuHandler::showStickerCount() {
  if (!stickerCountTxt) return;
  stickerCountTxt->text =
      menuTexts::stickerLabel(PrefsStore::GetIntInRange(PrefsKeys::PlacedStickers, 0, storedRange::kMostCount),
                              PrefsStore::GetIntInRange(PrefsKeys::StickerCount, 0, storedRange::kMostCount));
}
