/*
 * Reveals newly opened stickers in the card's slots one by one, then plays the spoken clips. Show
 * chooses the sticker indices and hides the slots, and Arrive turns them on again in turn, so
 * entry k of the list belongs to slot k.
 */
#include "menu/StickerReward.h"

#include "engine/object.h"

void StickerReward::Show(int first, int count, float afterSeconds) {
  std::vector<int> shown;
  // With 10 pictures, first 8 and count 4 keep only stickers 8 and 9.
  for (int n = first; n < first + count && n < static_cast<int>(pictures.size()); ++n)
    if (n >= 0 && shown.size() < slots.size()) shown.push_back(n);
  if (shown.empty()) return;
  for (size_t k = 0; k < slots.size(); ++k) {
    if (!slots[k]) continue;
    slots[k]->gameObject().SetActive(false);
    if (k < shown.size()) slots[k]->sprite = pictures[shown[k]];
  }
  gameObject().SetActive(true);
  // An earlier run still going would reveal slots of the new set too soon.
  StopRoutine("Arrive");
  StartRoutine(Arrive(std::move(shown), afterSeconds), "Arrive");
}

void StickerReward::OnDisable() {
  if (source) source->Stop();
}

engine::Routine StickerReward::Arrive(std::vector<int> shown, float afterSeconds) {
  for (size_t k = 0; k < shown.size(); ++k) {
    if (slots[k]) slots[k]->gameObject().SetActive(true);
    if (sparkle) sparkle->Play();
    co_await engine::WaitSeconds{arrivalSeconds};
  }
  float arrivals = arrivalSeconds * static_cast<float>(shown.size());
  // The delay counts from Show: two arrivals of 0.45 s use up 0.9 s, so 3 s leaves 2.1 s.
  if (afterSeconds > arrivals) co_await engine::WaitSeconds{afterSeconds - arrivals};
  if (!source) co_return;
  std::vector<std::shared_ptr<engine::AudioClip>> said{newStickerClip};
  for (int n : shown)
    if (n < static_cast<int>(names.size())) said.push_back(names[n]);
  for (auto& clip : said) {
    source->clip = clip;
    source->Play();
    co_await engine::WaitSeconds{clip ? clip->length : 0};
  }
}
