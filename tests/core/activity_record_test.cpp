/*
 * Checks the per-day record of play time and answers on a key-value store kept in memory. Each
 * test makes its own store and passes the day in with every call, so results don't depend on the
 * clock or on other tests. Seconds and answers are written under a day's key, then read back as
 * minutes per day or as a ranking of letters. Folding moves old days into month keys and runs
 * after each day's writes, as a long stretch of play would have it.
 */
#include "core/ActivityRecord.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"

namespace {

using namespace std::chrono;
using activity::Day;

Day dayOf(int y, unsigned m, unsigned d) { return Day{year{y}, month{m}, day{d}}; }
// The calendar date is turned into a count of days and back, so a step may cross months and years:
// three days before 2027-01-03 is 2026-12-31.
Day plusDays(Day d, int n) { return Day{sys_days{d} + days{n}}; }

// Seconds are summed before they become minutes: 50 and 70 make 120, which is 2 minutes. The days
// come oldest first with today last, and a day without play is present with 0.
TEST(ActivityRecord, MinutesAndAnswersAddUpPerDay) {
  auto store = engine::makeMemoryPrefs();
  Day today = dayOf(2027, 1, 3);
  activity::addPlaySeconds(*store, today, 50);
  activity::addPlaySeconds(*store, today, 70);
  activity::addPlaySeconds(*store, plusDays(today, -2), 600);
  auto week = activity::lastDays(*store, today, 3);
  ASSERT_EQ(week.size(), 3u);
  EXPECT_EQ(week[0].day, plusDays(today, -2));
  EXPECT_EQ(week[0].minutes, 10);
  EXPECT_EQ(week[1].minutes, 0);
  EXPECT_EQ(week[2].minutes, 2);
  EXPECT_EQ(activity::dayText(today), "2027-01-03");
}

TEST(ActivityRecord, HardestLettersComeFirstAndOnlyWithinTheDaysAsked) {
  auto store = engine::makeMemoryPrefs();
  Day today = dayOf(2027, 1, 3);
  struct Answer { int daysBack; const char* letter; const char* game; bool right; };
  const Answer answers[] = {
      {0, "Ж", "PathGame", false}, {0, "Ж", "ItemLetterGame", false}, {1, "Ж", "PathGame", true},
      {0, "Б", "FindWordGame", false}, {0, "Б", "FindWordGame", false}, {0, "Б", "FindWordGame", true},
      {0, "А", "PathGame", false},  {3, "Я", "PathGame", false},  {20, "Щ", "PathGame", false},
      {0, "О", "PathGame", true},
  };
  for (const Answer& a : answers)
    activity::recordAnswer(*store, plusDays(today, -a.daysBack), a.letter, a.game, a.right);
  auto hard = activity::hardest(*store, today, 14);
  ASSERT_EQ(hard.size(), 4u);  // О has no wrong answer, Щ is older than two weeks
  EXPECT_EQ(hard[0].letter, "Б");  // two wrong and one right, as Ж: the alphabet's order decides
  EXPECT_EQ(hard[1].letter, "Ж");
  EXPECT_EQ(hard[2].letter, "А");  // one wrong, none right, before Я with as many but earlier days
  EXPECT_EQ(hard[3].letter, "Я");
  EXPECT_EQ(hard[1].wrong, 2);
  EXPECT_EQ(hard[1].right, 1);
}

TEST(ActivityRecord, AYearOfPlayKeepsNinetyDaysAndSumsTheRestIntoMonths) {
  auto store = engine::makeMemoryPrefs();
  Day first = dayOf(2026, 1, 1);
  for (int d = 0; d < 365; ++d) {
    Day day = plusDays(first, d);
    activity::addPlaySeconds(*store, day, 60);
    activity::recordAnswer(*store, day, "Ш", "ScratchGame", false);
    activity::foldOldDays(*store, day);
  }
  Day last = plusDays(first, 364);
  int dayKeys = 0, monthKeys = 0, wrong = 0;
  // Keys are told apart by length alone: a day's key has the 19 characters of
  // "Activity.2026-01-01", and whatever differs is counted as a month.
  for (const std::string& key : store->Keys()) {
    (key.size() == std::string("Activity.2026-01-01").size() ? dayKeys : monthKeys)++;
  }
  EXPECT_LE(dayKeys, activity::kDaysKept + 1);  // today and the ninety days before it
  EXPECT_LE(monthKeys, 12);
  // Nothing is lost in the folding: every wrong answer is still counted somewhere.
  for (const std::string& key : store->Keys()) {
    auto text = store->GetString(key);
    // An answer pair is stored as [right,wrong]. Here nothing is answered right, and there is one
    // letter and one game, so each key's text has a single pair starting with "[0,". The number
    // after these three characters is the wrong count, and stoi stops at the bracket.
    auto at = text.find("[0,");
    ASSERT_NE(at, std::string::npos) << key;
    wrong += std::stoi(text.substr(at + 3));
  }
  EXPECT_EQ(wrong, 365);
  EXPECT_EQ(activity::lastDays(*store, last, 14).back().minutes, 1);
}

TEST(ActivityRecord, ADamagedDayReadsAsEmptyAndIsWrittenAnew) {
  auto store = engine::makeMemoryPrefs();
  Day today = dayOf(2027, 1, 3);
  // Three depths of damage: text that isn't JSON, JSON that isn't an object, and an object whose
  // values have the wrong type or range.
  for (const char* bad : {"not json", "[1,2]", R"({"seconds":"x","answers":{"А":{"PathGame":[1e999,-5]}}})"}) {
    store->SetString("Activity.2027-01-03", bad);
    EXPECT_EQ(activity::lastDays(*store, today, 1)[0].minutes, 0) << bad;
    EXPECT_TRUE(activity::hardest(*store, today, 1).empty()) << bad;
    activity::recordAnswer(*store, today, "А", "PathGame", false);
    // Exactly 1 shows that nothing of the damaged text was carried into the new record.
    EXPECT_EQ(activity::hardest(*store, today, 1).at(0).wrong, 1) << bad;
  }
}

}  // namespace
