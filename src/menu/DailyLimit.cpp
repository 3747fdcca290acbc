/*
 * Once a second compares the minutes played today with the parents' limit and switches the sleep
 * screen. When the limit is first found reached, the time and the count of ended rounds are noted,
 * and sleep waits until that count changes, no game panel is open, or the longest wait is over.
 */
#include "menu/DailyLimit.h"

#include <algorithm>

#include "core/ActivityRecord.h"
#include "core/ParentSettings.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/GuideVoice.h"

namespace {
int& roundCount() {
  static int count = 0;
  return count;
}

std::string today(const engine::World& world) { return activity::dayText(activity::localDay(world.wallClock())); }
}  // namespace

int roundsEnded() { return roundCount(); }
void countRoundEnded() { ++roundCount(); }

bool DailyLimit::reached() const {
  auto& store = engine::PlayerPrefs::store();
  int limit = parentSettings::read(store).dailyLimit;
  // A limit of 0 means none. The lift is stored as a day's text, so it lapses by itself when the
  // day changes.
  if (limit == 0 || store.GetString(parentSettings::kLimitLiftedOn) == today(world())) return false;
  auto day = activity::localDay(world().wallClock());
  return activity::lastDays(store, day, 1)[0].minutes >= limit;
}

bool DailyLimit::roundUnderWay() const {
  return std::any_of(gamePanels.begin(), gamePanels.end(),
                     [](const auto& panel) { return panel && panel->activeInHierarchy(); });
}

bool DailyLimit::asleep() const { return sleepScreen && sleepScreen->activeInHierarchy(); }

// A scene built after the limit was reached (a new start, a return from a game) sleeps at once.
void DailyLimit::Start() {
  if (reached()) sleep();
}

void DailyLimit::Update() {
  double now = time().unscaledTime;
  if (now < nextLook_) return;
  nextLook_ = now + 1;
  if (asleep()) {
    if (!reached()) wake();  // a new day, or a parent opened it
    return;
  }
  if (!reached()) {
    // Forgets the earlier due time, so that a later limit gets its full wait.
    dueSince_ = -1;
    return;
  }
  if (dueSince_ < 0) {
    dueSince_ = now;
    roundsAtDue_ = roundsEnded();
  }
  // A round due at 100 s that neither ends nor closes its panel is cut off at the first look from
  // 280 s on.
  bool roundOver = !roundUnderWay() || roundsEnded() != roundsAtDue_;
  if (roundOver || now - dueSince_ >= kLongestRoundSeconds) sleep();
}

void DailyLimit::sleep() {
  if (sleepScreen) sleepScreen->SetActive(true);
}

void DailyLimit::wake() {
  dueSince_ = -1;
  if (sleepScreen) sleepScreen->SetActive(false);
}

void DailyLimit::SayGoodbye() {
  if (GuideVoice::Instance) GuideVoice::Instance->RepeatTask();
}

void DailyLimit::LiftForToday() {
  engine::PlayerPrefs::store().SetString(parentSettings::kLimitLiftedOn, today(world()));
  wake();
}
