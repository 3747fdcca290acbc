// A game's record at the letters: what a damaged store's numbers read as, that stars and letters won
// are only raised, and which writes are saved at once.
#include "core/Stars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/prefs.h"
#include "engine/prefs_memory.h"

namespace {

class CountedSaves : public engine::MemoryPrefs {
 public:
  int saves = 0;
  void Save() override { ++saves; }
};

class GameStars : public testing::Test {
 protected:
  void SetUp() override { engine::PlayerPrefs::Use(&store); }
  void TearDown() override { engine::PlayerPrefs::Use(nullptr); }
  CountedSaves store;
};

TEST_F(GameStars, AStoredNumberReadsAsTheNearestThatCanBe) {
  const std::pair<int, int> stored[] = {{0, 0},  {2, 2},  {3, 3},       {4, 3},
                                        {99, 3}, {-4, 0}, {INT_MAX, 3}, {INT_MIN, 0}};
  for (auto [value, read] : stored) {
    store.SetInt("FindWordGame7", value);
    EXPECT_EQ(gameStars::at("FindWordGame", 7), read) << value;
    EXPECT_EQ(gameStars::at(store, "FindWordGame", 7), read) << value;
    EXPECT_EQ(gameStars::won("FindWordGame", 7), read == kStarsToWin) << value;
    store.SetInt("FindWordGameLastLvl", value);
    EXPECT_EQ(gameStars::lettersWon("FindWordGame"), std::clamp(value, 0, 33)) << value;
  }
  EXPECT_EQ(gameStars::at("PathGame", 0), 0) << "a letter never played";
}

TEST_F(GameStars, StarsAreOnlyRaisedAndReachTheDiskWithTheNextSave) {
  gameStars::raise("PathGame", 4, 2);
  EXPECT_EQ(store.GetInt("PathGame4"), 2);
  gameStars::raise("PathGame", 4, 1);
  EXPECT_EQ(store.GetInt("PathGame4"), 2);
  store.SetInt("PathGame5", 99);
  gameStars::raise("PathGame", 5, 3);
  EXPECT_EQ(store.GetInt("PathGame5"), 99) << "a damaged count is left, never lowered";
  EXPECT_EQ(store.saves, 0);
}

TEST_F(GameStars, ALetterShownGetsACountOfItsOwnOnce) {
  gameStars::keepCount("ScratchGame", 2);
  EXPECT_EQ(store.Get("ScratchGame2"), engine::Prefs::Value{0});
  EXPECT_EQ(store.saves, 1);
  store.SetInt("ScratchGame2", 2);
  gameStars::keepCount("ScratchGame", 2);
  EXPECT_EQ(store.GetInt("ScratchGame2"), 2);
  EXPECT_EQ(store.saves, 1);
}

TEST_F(GameStars, AWinCountsTheLettersUpToItAndIsSavedAtOnce) {
  gameStars::recordLetterWon("TraceGame", 2);
  EXPECT_EQ(store.GetInt("TraceGameLastLvl"), 3);
  EXPECT_EQ(store.saves, 1);
  gameStars::recordLetterWon("TraceGame", 0);
  EXPECT_EQ(store.GetInt("TraceGameLastLvl"), 3) << "a win at an earlier letter counts no fewer";
  for (int outside : {-1, 33, INT_MAX}) gameStars::recordLetterWon("TraceGame", outside);
  EXPECT_EQ(store.GetInt("TraceGameLastLvl"), 3) << "no letter there";
  EXPECT_EQ(store.saves, 1);
}

}  // namespace
