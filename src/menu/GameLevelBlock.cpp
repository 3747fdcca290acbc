/*
 * Sets one catalogue cell from its letter, lock and star count, with the complete state applied
 * last so that its tint wins over the lock's.
 */
#include "menu/GameLevelBlock.h"

#include <algorithm>

void GameLevelBlock::Init(const std::string& letter, bool locked, int stars) {
  if (letterText) letterText->text = letter;
  if (lockObject) lockObject->SetActive(locked);
  auto* cell = gameObject().GetComponent<engine::Image>();
  auto hideStars = [this] {
    for (auto& star : starImages)
      if (star) star->gameObject().SetActive(false);
  };
  if (locked) {
    if (cell) cell->color = kLockedTint;
    hideStars();
  }
  // Keeps the loop inside the images there are; a count of 2 lights the first two.
  int lit = std::min(stars, static_cast<int>(starImages.size()));
  for (int i = 0; i < lit; ++i)
    if (starImages[i]) starImages[i]->color = kStarLit;
  if (stars == kCompleteStars) {
    if (cell) cell->color = kCompleteTint;
    hideStars();
  }
  if (completedObject) completedObject->SetActive(stars == kCompleteStars);
}
