#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace sdl {

namespace {
using std::chrono::microseconds;
constexpr microseconds kSixtieth(16667);
// A waiting present returns near the screen's next refresh: with the loop's own timing just after a
// refresh, that is most of a period later.
constexpr int kLooked = 8, kWaitedEnough = 6;
// The loop's timer wakes up to a millisecond late; it asks that much early so as to keep up with 60 a
// second, and the present is held back to its time.
constexpr microseconds kTimerSlack(1000);
}  // namespace

FramePacer::FramePacer(bool claimsVsync, int displayHz)
    : period_(displayHz > 0 ? std::max<Clock::duration>(kSixtieth, microseconds(1000000 / displayHz))
                            : Clock::duration(kSixtieth)),
      mode_(claimsVsync ? Mode::Probation : Mode::Timer) {}

FramePacer::Clock::time_point FramePacer::nextStart(Clock::time_point start, bool presented) const {
  // A waiting present sets the beat itself; the timer then only keeps a runaway present in check.
  if (presented && mode_ == Mode::Vsync) return start + period_ / 2;
  return start + period_ - kTimerSlack;
}

FramePacer::Clock::time_point FramePacer::presentNotBefore() const {
  if (!any_ || mode_ == Mode::Vsync) return {};
  return lastBegan_ + period_;
}

void FramePacer::presented(Clock::time_point began, Clock::time_point ended) {
  bool tooSoon = any_ && ended - lastEnded_ < period_ * 3 / 5;
  any_ = true;
  lastBegan_ = began;
  lastEnded_ = ended;
  if (mode_ == Mode::Vsync && tooSoon) mode_ = Mode::Timer;
  if (mode_ != Mode::Probation) return;
  ++looked_;
  if (ended - began >= period_ / 4) ++waited_;
  if (waited_ >= kWaitedEnough)
    mode_ = Mode::Vsync;
  else if (looked_ - waited_ > kLooked - kWaitedEnough)
    mode_ = Mode::Timer;
}

}  // namespace sdl
