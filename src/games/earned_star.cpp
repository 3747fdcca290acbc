/*
 * Turns a won round into a star count capped at three, then passes it to the stored best, the
 * menu's progress and the star's image.
 */
#include "games/earned_star.h"

#include <algorithm>

#include "menu/DailyLimit.h"
#include "menu/MenuHandler.h"

int earnStar(int earned, const std::string& starPrefix, int level,
             const std::vector<engine::Ref<engine::Image>>& stars,
             const std::shared_ptr<engine::Sprite>& litSprite, engine::Color litColor) {
  countRoundEnded();
  int count = std::min(earned + 1, kStarsToWin);
  gameStars::raise(starPrefix, level, count);
  if (MenuHandler::Instance) MenuHandler::Instance->showProgress();
  // Count 2 lights stars[1]; a list too short for the count lights nothing.
  if (count <= static_cast<int>(stars.size()))
    if (auto* star = stars[static_cast<size_t>(count - 1)].get()) {
      if (litSprite) star->sprite = litSprite;
      star->color = litColor;
    }
  return count;
}
