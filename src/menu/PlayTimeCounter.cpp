#include "menu/PlayTimeCounter.h"

#include <algorithm>
#include <cmath>

#include "core/ActivityRecord.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/world.h"

void PlayTimeCounter::Start() {
  countedUpTo_ = time().unscaledTime;
  activeUntil_ = world().input().lastActionTime() + kIdleAfterSeconds;
  activity::foldOldDays(engine::PlayerPrefs::store(), activity::localDay(world().wallClock()));
}

// The window may sleep between frames: what counts is the part of the time since the last look that lies
// within a minute of the press known then.
bool PlayTimeCounter::childPlays() const {
  return std::none_of(notPlaying.begin(), notPlaying.end(),
                      [](const auto& screen) { return screen && screen->activeInHierarchy(); });
}

void PlayTimeCounter::count(bool focusedMeanwhile) {
  double now = time().unscaledTime;
  if (focusedMeanwhile && childPlays()) unwritten_ += std::max(0.0, std::min(now, activeUntil_) - countedUpTo_);
  countedUpTo_ = now;
  activeUntil_ = world().input().lastActionTime() + kIdleAfterSeconds;
}

void PlayTimeCounter::write() {
  int seconds = static_cast<int>(std::floor(unwritten_));
  if (seconds <= 0) return;
  activity::addPlaySeconds(engine::PlayerPrefs::store(), activity::localDay(world().wallClock()), seconds);
  unwritten_ -= seconds;
}

void PlayTimeCounter::Update() {
  count(world().focused());
  if (unwritten_ >= kWriteEverySeconds) write();
}

void PlayTimeCounter::OnDisable() {
  count(world().focused());
  write();
}

// Counting stops while the focus is away: time up to its loss counts, time until its return does not.
void PlayTimeCounter::OnApplicationFocus(bool focused) {
  count(!focused);
  write();
}

void PlayTimeCounter::OnApplicationQuit() {
  count(world().focused());
  write();
}
