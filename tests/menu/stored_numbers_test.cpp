// A damaged or edited store may hold any number; the menu's sums on stored numbers never overflow (the
// sanitizer build aborts on a signed overflow) and read each number within its range.
#include <gtest/gtest.h>

#include <climits>

#include "core/PrefsStore.h"
#include "menu/support/menu_game.h"

namespace {

constexpr int kCounters[] = {INT_MIN, -1, INT_MAX};

class StoredNumbersTest : public MenuTest, public testing::WithParamInterface<int> {
 protected:
  void storeEverywhere(int value) {
    for (const std::string& prefix : kStarPrefixes) {
      for (int letter = 0; letter < 33; ++letter) set(prefix + std::to_string(letter), value);
      set(prefix + "LastLvl", value);
    }
    for (const char* key : {"AllStarCount", "PassGameCount", "AllLevelsPassed", "StickerCount", "PlacedStickers",
                            "LAST_OPEN_STICKER", "CurrentLevel"})
      set(key, value);
  }
};

INSTANTIATE_TEST_SUITE_P(Extremes, StoredNumbersTest, testing::ValuesIn(kCounters));

TEST_P(StoredNumbersTest, SumsOnStoredNumbersStayInRange) {
  const int stored = GetParam();
  const int count = std::clamp(stored, 0, storedRange::kMostCount);
  storeEverywhere(stored);
  launch();
  EXPECT_EQ(game->text("starsText"), std::to_string(count)) << "the star balance, read within its range";
  // The catalogue adds up every game's stars at each letter.
  game->tap("OpenLearningPath");
  game->tap("pnGameCatalogue");
  game->run(0.5f);
  EXPECT_TRUE(game->active("pnGameLevels"));

  for (int index : {INT_MIN, -1, 2, INT_MAX}) {
    set("AllStarCount", stored);
    set("PassGameCount", stored);
    set("AllLevelsPassed", stored);
    game->call("MenuHandler", "VictoryPn", {0.0, "А", "FindWordGame", "Игра", index, false});
    EXPECT_EQ(get("AllStarCount"), count + 3) << index;
    EXPECT_EQ(get("PassGameCount"), count + 1) << index;
    EXPECT_EQ(get("AllLevelsPassed"), count + 1) << index;
  }
  EXPECT_EQ(get("FindWordGameLastLvl"), std::max(stored, 3));

  set("AllStarCount", stored);
  game->call("MenuHandler", "LoadKidGame", {nullptr});
  game->call("MenuHandler", "RemoveStars");
  EXPECT_EQ(get("AllStarCount"), count - game->menu().kidsGamesPrice);

  // The sticker reward at the next start.
  storeEverywhere(stored);
  set("PassGameCount", 4);
  reload();
  EXPECT_EQ(get("StickerCount"), count + 1);
  EXPECT_EQ(get("LAST_OPEN_STICKER"), count + game->menu().openStickerCount);
  EXPECT_TRUE(has("STICKER_OPEN" + std::to_string(count)));
}

}  // namespace
