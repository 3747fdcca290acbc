#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Prefs;
}

// What a child has done, for the parents' corner, kept in the child's own store and never sent: the
// seconds of play per day and the right and wrong answers per letter and game per day. A day is one key
// "Activity.YYYY-MM-DD" holding {"seconds": N, "answers": {"А": {"PathGame": [right, wrong]}}}; days older
// than kDaysKept are summed into their month ("Activity.YYYY-MM"), so a year of play keeps today, the
// kDaysKept days before it and at most twelve months.
namespace activity {

using Day = std::chrono::year_month_day;
inline constexpr int kDaysKept = 90;

// The local calendar day of a moment given in seconds since the epoch.
Day localDay(double secondsSinceEpoch);
std::string dayText(Day day);  // "2027-01-03"
// Local noon of a day in seconds since the epoch: a moment well inside it whatever the clocks do that day.
double middayOf(Day day);

void addPlaySeconds(engine::Prefs& store, Day day, int seconds);
// `game` is the game's star prefix ("PathGame", "ItemLetterGame", …), `letter` the capital in UTF-8.
void recordAnswer(engine::Prefs& store, Day day, const std::string& letter, const std::string& game,
                  bool right);
// Days before today − kDaysKept become their month's sums; run once a day is enough.
void foldOldDays(engine::Prefs& store, Day today);

struct DayMinutes {
  Day day;
  int minutes = 0;
};
// The `count` days up to today, oldest first, each with its whole minutes of play (0 for a day not played).
std::vector<DayMinutes> lastDays(const engine::Prefs& store, Day today, int count);

struct LetterAnswers {
  std::string letter;
  int wrong = 0, right = 0;
};
// The letters with wrong answers over the `count` days up to today, most wrong first; of two with as
// many, the one with fewer right answers first, then the alphabet's order.
std::vector<LetterAnswers> hardest(const engine::Prefs& store, Day today, int count);

}  // namespace activity
