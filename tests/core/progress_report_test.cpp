/*
 * Fills an in-memory preference store, asks progressReport::ofChild for the JSON report on a fixed
 * day, and compares its members. The first test uses an untouched store, so it fixes the defaults
 * and the size of each list. The parameterised test varies the stars and looks at current_letter
 * alone, and the last test checks that stored counts, play time and answers reach the report.
 */
#include "core/ProgressReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs.h"

namespace {

// Early January makes the fourteen reported days cross a year's end: thirteen days before 3
// January 2027 is 21 December 2026.
constexpr activity::Day kToday{std::chrono::year{2027}, std::chrono::month{1}, std::chrono::day{3}};

TEST(ProgressReport, ANewChildStandsAtTheFirstLetterWithNothingEarned) {
  auto store = engine::makeMemoryPrefs();
  auto report = progressReport::ofChild(*store, "Маша", kToday);
  EXPECT_EQ(report["name"], "Маша");
  ASSERT_EQ(report["letters"].size(), 33u);
  EXPECT_EQ(report["letters"][32]["letter"], "Я");
  EXPECT_EQ(report["letters"][0]["stars"], (nlohmann::json{{"path", 0}, {"find_letter", 0}, {"find_word", 0}, {"scratch", 0}}));
  EXPECT_EQ(report["current_letter"], "А");
  EXPECT_EQ(report["star_balance"], 0);
  EXPECT_EQ(report["stickers"], (nlohmann::json{{"earned", 0}, {"placed", 0}}));
  ASSERT_EQ(report["days"].size(), 14u);
  // Days run from the oldest to today, so today is at index 13.
  EXPECT_EQ(report["days"][0]["date"], "2026-12-21");
  EXPECT_EQ(report["days"][13]["date"], "2027-01-03");
  EXPECT_TRUE(report["hardest"].empty());
}

// The stars of each game at one letter, and where the path stands then.
struct Case {
  const char* what;
  // Preference keys and their values. The number at the end of a key is the letter's index from
  // zero, so PathGame0 belongs to А and PathGame32 to Я.
  std::vector<std::pair<std::string, int>> keys;
  const char* current;
};

class CurrentLetter : public testing::TestWithParam<Case> {};

TEST_P(CurrentLetter, IsTheFirstLetterNotWonInAllFourGames) {
  auto store = engine::makeMemoryPrefs();
  // Games not listed in a case have no key at all and count as not won. In the damaged case 99
  // reads as 3 but -4 reads as 0, so the fourth game is not won and the path stays at А. In the
  // last case a win at index 32 must not move the path past Я.
  for (auto& [key, value] : GetParam().keys) store->SetInt(key, value);
  auto report = progressReport::ofChild(*store, "", kToday);
  EXPECT_EQ(report["current_letter"], GetParam().current) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentLetter,
    testing::Values(
        Case{"three games won at А", {{"PathGame0", 3}, {"ItemLetterGame0", 3}, {"FindWordGame0", 3}}, "А"},
        Case{"all four won at А",
             {{"PathGame0", 3}, {"ItemLetterGame0", 3}, {"FindWordGame0", 3}, {"ScratchGame0", 3}},
             "Б"},
        Case{"a damaged store's stars are clamped",
             {{"PathGame0", 99}, {"ItemLetterGame0", 3}, {"FindWordGame0", 3}, {"ScratchGame0", -4}},
             "А"},
        Case{"every letter won",
             {{"PathGame32", 3}, {"ItemLetterGame32", 3}, {"FindWordGame32", 3}, {"ScratchGame32", 3}},
             "Я"}));

TEST(ProgressReport, CountsAndTheHardestLettersComeFromTheStore) {
  auto store = engine::makeMemoryPrefs();
  store->SetInt("AllStarCount", 17);
  store->SetInt("StickerCount", 4);
  store->SetInt("PlacedStickers", 3);
  // Index 2 is В, and this game's stars appear in the report as find_letter.
  store->SetInt("ItemLetterGame2", 2);
  // 125 seconds are two minutes and five seconds, which the report gives as 2.
  activity::addPlaySeconds(*store, kToday, 125);
  activity::recordAnswer(*store, kToday, "В", "ItemLetterGame", false);
  activity::recordAnswer(*store, kToday, "В", "ItemLetterGame", true);
  auto report = progressReport::ofChild(*store, "", kToday);
  EXPECT_EQ(report["star_balance"], 17);
  EXPECT_EQ(report["stickers"], (nlohmann::json{{"earned", 4}, {"placed", 3}}));
  EXPECT_EQ(report["letters"][2]["stars"]["find_letter"], 2);
  EXPECT_EQ(report["days"][13]["minutes"], 2);
  EXPECT_EQ(report["hardest"], (nlohmann::json::parse(R"([{"letter":"В","wrong":1,"right":1}])")));
}

}  // namespace
