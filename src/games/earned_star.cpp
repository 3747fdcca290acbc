#include "games/earned_star.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "engine/prefs.h"
#include "menu/DailyLimit.h"

int earnStar(int earned, const std::string& lvlKey, int level,
             const std::vector<engine::Ref<engine::Image>>& stars,
             const std::shared_ptr<engine::Sprite>& litSprite, engine::Color litColor) {
  countRoundEnded();
  int count = std::min(earned + 1, kStarsToWin);
  std::string starsKey = composedKey(lvlKey, level);
  auto& store = engine::PlayerPrefs::store();
  if (store.GetInt(starsKey, 0) < count) store.SetInt(starsKey, count);
  if (count <= static_cast<int>(stars.size()))
    if (auto* star = stars[static_cast<size_t>(count - 1)].get()) {
      if (litSprite) star->sprite = litSprite;
      star->color = litColor;
    }
  return count;
}
