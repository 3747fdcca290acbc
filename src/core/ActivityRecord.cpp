/*
 * Keeps play time and answers in a preferences store as one JSON record a day, under a key made of
 * kPrefix and the date. A record holds "seconds" and, under "answers", a pair of right and wrong
 * counts for each letter and game. addPlaySeconds and recordAnswer edit a day's record through
 * `change`. foldOldDays moves days past the kept span into month records of the same shape, while
 * lastDays and hardest read day records only, so a folded day no longer shows in them.
 */
#include "core/ActivityRecord.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include <nlohmann/json.hpp>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "core/ruAlphabet.h"
#include "engine/prefs.h"

namespace activity {
namespace {

using nlohmann::json;
using std::chrono::days;
using std::chrono::sys_days;

constexpr const char* kPrefix = "Activity.";

std::string monthText(Day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()));
  return text;
}

// A damaged or edited value reads as an empty record; counts are kept within the stored range.
json readRecord(const engine::Prefs& store, const std::string& key) {
  // With exceptions turned off, a failed parse gives a discarded value; that is no object, so it
  // ends as the empty record like any other wrong type.
  json record = json::parse(store.GetString(key, "{}"), nullptr, false);
  if (!record.is_object()) record = json::object();
  return record;
}

int countIn(const json& value) {
  if (!value.is_number()) return 0;
  // The cap is applied while the number is still a double, so a huge stored value cannot overflow
  // the int. Negative numbers give 0 and fractions are cut: 2.9 counts as 2.
  double n = value.get<double>();
  return n > 0 ? static_cast<int>(std::min<double>(n, storedRange::kMostCount)) : 0;
}

int add(int a, int b) { return std::min(a + b, storedRange::kMostCount); }

json& answerPair(json& record, const std::string& letter, const std::string& game) {
  // Indexing creates the missing levels on the way. The reference returned points into `record`,
  // so edits to the pair change the record itself.
  json& pair = record["answers"][letter][game];
  if (!pair.is_array() || pair.size() != 2) pair = json::array({0, 0});
  return pair;
}

// Adds the seconds and each well-formed pair of `from`: [3, 1] in `into` and [2, 4] in `from` make
// [5, 5]. Other fields of `from` are not carried over.
void addInto(json& into, const json& from) {
  into["seconds"] = add(countIn(into.value("seconds", json())), countIn(from.value("seconds", json())));
  const json& answers = from.value("answers", json::object());
  if (!answers.is_object()) return;
  for (auto& [letter, games] : answers.items()) {
    if (!games.is_object()) continue;
    for (auto& [game, pair] : games.items()) {
      if (!pair.is_array() || pair.size() != 2) continue;
      json& sum = answerPair(into, letter, game);
      sum[0] = add(countIn(sum[0]), countIn(pair[0]));
      sum[1] = add(countIn(sum[1]), countIn(pair[1]));
    }
  }
}

// The whole record is read, edited and written back, so `edit` must not change the same day's
// record in the store: this write would replace it.
void change(engine::Prefs& store, Day day, const auto& edit) {
  std::string key = kPrefix + dayText(day);
  json record = readRecord(store, key);
  edit(record);
  store.SetString(key, record.dump());
}

// A key "Activity.YYYY-MM-DD" as its day; false for a month key or anything else.
bool dayOfKey(const std::string& key, Day& day) {
  int y = 0;
  unsigned m = 0, d = 0;
  char tail = 0;
  if (key.rfind(kPrefix, 0) != 0) return false;
  // Exactly three fields must match. A month key stops at two, and text after the day fills `tail`
  // and makes four.
  if (std::sscanf(key.c_str() + std::char_traits<char>::length(kPrefix), "%4d-%2u-%2u%c", &y, &m, &d,
                  &tail) != 3)
    return false;
  day = Day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
  // Refuses numbers that form no real date, such as the 30th of February.
  return day.ok();
}

}  // namespace

Day localDay(double secondsSinceEpoch) {
  std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  localtime_r(&t, &local);
  return Day{std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
             std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// Noon keeps the result well inside the day when clocks change at night, and tm_isdst of -1 lets
// mktime work out whether summer time applies.
double middayOf(Day day) {
  std::tm local{};
  local.tm_year = static_cast<int>(day.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(day.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(day.day()));
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return static_cast<double>(std::mktime(&local));
}

std::string dayText(Day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

void addPlaySeconds(engine::Prefs& store, Day day, int seconds) {
  if (seconds <= 0) return;
  change(store, day, [&](json& record) { record["seconds"] = add(countIn(record.value("seconds", json())), seconds); });
}

void recordAnswer(engine::Prefs& store, Day day, const std::string& letter, const std::string& game,
                  bool right) {
  change(store, day, [&](json& record) {
    json& pair = answerPair(record, letter, game);
    // Right answers sit in slot 0 and wrong ones in slot 1; `hardest` relies on this order.
    int slot = right ? 0 : 1;
    pair[slot] = add(countIn(pair[slot]), 1);
  });
}

void foldOldDays(engine::Prefs& store, Day today) {
  // A day exactly kDaysKept days before today is still kept; the one before it is folded.
  sys_days oldestKept = sys_days{today} - days{kDaysKept};
  for (const std::string& key : store.Keys()) {
    Day day;
    if (!dayOfKey(key, day) || sys_days{day} >= oldestKept) continue;
    std::string monthKey = kPrefix + monthText(day);
    json month = readRecord(store, monthKey);
    addInto(month, readRecord(store, key));
    store.SetString(monthKey, month.dump());
    // Removing the day's key keeps the next call from adding the same day to its month again.
    store.DeleteKey(key);
  }
}

// Gives `count` entries, oldest first and ending with today. A day without a record shows 0, and
// minutes are rounded down: 119 seconds count as 1.
std::vector<DayMinutes> lastDays(const engine::Prefs& store, Day today, int count) {
  std::vector<DayMinutes> out;
  for (int back = count - 1; back >= 0; --back) {
    Day day{sys_days{today} - days{back}};
    json record = readRecord(store, kPrefix + dayText(day));
    out.push_back({day, countIn(record.value("seconds", json())) / 60});
  }
  return out;
}

std::vector<LetterAnswers> hardest(const engine::Prefs& store, Day today, int count) {
  json sum = json::object();
  for (int back = 0; back < count; ++back)
    addInto(sum, readRecord(store, kPrefix + dayText(Day{sys_days{today} - days{back}})));
  std::vector<LetterAnswers> out;
  // If no day had answers, this lookup creates a null, which has no items, and the result is
  // empty.
  for (auto& [letter, games] : sum["answers"].items()) {
    LetterAnswers a{letter};
    for (auto& [game, pair] : games.items()) {
      a.right += countIn(pair[0]);
      a.wrong += countIn(pair[1]);
    }
    if (a.wrong > 0) out.push_back(a);
  }
  auto place = [](const std::string& letter) { return ruAlphabet::indexOf(ruAlphabet::firstLetter(letter)); };
  // Most wrong answers first, then fewest right, then alphabet order: 5 wrong with 2 right comes
  // before 5 wrong with 9 right, and both before 3 wrong with none right.
  std::sort(out.begin(), out.end(), [&](const LetterAnswers& a, const LetterAnswers& b) {
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    if (a.right != b.right) return a.right < b.right;
    return place(a.letter) < place(b.letter);
  });
  return out;
}

}  // namespace activity
