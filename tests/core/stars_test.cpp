// A game's record at the letters: what a damaged store's numbers read as, that stars and letters won
// are only raised, and which writes are saved at once.
#include "core/Stars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/prefs.h"
#include "engine/prefs_memory.h"

namespace {

// A memory store that counts calls to Save, so a test can tell a value that was merely set from
// one that was also saved.
class CountedSaves : public engine::MemoryPrefs {
 public:
  int saves = 0;
  void Save() override { ++saves; }
};

class GameStars : public testing::Test {
 protected:
  // The gameStars calls that take no store work on the one set here. It is a member of the
  // fixture, so TearDown has to unset it before it is destroyed.
  void SetUp() override { engine::PlayerPrefs::Use(&store); }
  void TearDown() override { engine::PlayerPrefs::Use(nullptr); }
  CountedSaves store;
};

TEST_F(GameStars, AStoredNumberReadsAsTheNearestThatCanBe) {
  const std::pair<int, int> stored[] = {{0, 0},  {2, 2},  {3, 3},       {4, 3},
                                        {99, 3}, {-4, 0}, {INT_MAX, 3}, {INT_MIN, 0}};
  for (auto [value, read] : stored) {
    store.SetInt("Game7", value);
    EXPECT_EQ(gameStars::at("Game", 7), read) << value;
    EXPECT_EQ(gameStars::at(store, "Game", 7), read) << value;
    EXPECT_EQ(gameStars::won("Game", 7), read == kStarsToWin) << value;
    store.SetInt("GameLastLvl", value);
    // The same stored number has two ranges: 99 reads as 3 stars but as 33 letters won.
    EXPECT_EQ(gameStars::lettersWon("Game"), std::clamp(value, 0, 33)) << value;
  }
  EXPECT_EQ(gameStars::at("Game", 0), 0) << "a letter never played";
}

TEST_F(GameStars, StarsAreOnlyRaisedAndReachTheDiskWithTheNextSave) {
  gameStars::raise("Game", 4, 2);
  EXPECT_EQ(store.GetInt("Game4"), 2);
  gameStars::raise("Game", 4, 1);
  EXPECT_EQ(store.GetInt("Game4"), 2);
  store.SetInt("Game5", 99);
  gameStars::raise("Game", 5, 3);
  EXPECT_EQ(store.GetInt("Game5"), 99) << "a damaged count is left, never lowered";
  EXPECT_EQ(store.saves, 0);
}

TEST_F(GameStars, ALetterShownGetsACountOfItsOwnOnce) {
  gameStars::keepCount("Game", 2);
  // The zero is really written, once; the later call finds a count there and neither resets it nor
  // saves again.
  EXPECT_EQ(store.Get("Game2"), engine::Prefs::Value{0});
  EXPECT_EQ(store.saves, 1);
  store.SetInt("Game2", 2);
  gameStars::keepCount("Game", 2);
  EXPECT_EQ(store.GetInt("Game2"), 2);
  EXPECT_EQ(store.saves, 1);
}

TEST_F(GameStars, AWinCountsTheLettersUpToItAndIsSavedAtOnce) {
  // The argument is an index and the stored value a count: winning at index 2 means three letters,
  // 0 to 2.
  gameStars::recordLetterWon("Game", 2);
  EXPECT_EQ(store.GetInt("GameLastLvl"), 3);
  EXPECT_EQ(store.saves, 1);
  gameStars::recordLetterWon("Game", 0);
  EXPECT_EQ(store.GetInt("GameLastLvl"), 3) << "a win at an earlier letter counts no fewer";
  // Valid indexes are 0 to 32. INT_MAX is the case where index plus one would overflow.
  for (int outside : {-1, 33, INT_MAX}) gameStars::recordLetterWon("Game", outside);
  EXPECT_EQ(store.GetInt("GameLastLvl"), 3) << "no letter there";
  // Still the one save from the first win: a call that raises nothing does not save.
  EXPECT_EQ(store.saves, 1);
}

}  // namespace
