#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace sdl {

namespace {
using std::chrono::microseconds;
constexpr microseconds kSixtieth(16667);
// On probation every other present is held a third of a period longer. A present that waits for the
// screen still returns on the screen's beat, a whole number of periods after the one before; one that does
// not returns as late as it was held.
constexpr int kLooked = 8, kOnBeatEnough = 7;
constexpr microseconds kOnBeatWithin(1500);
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
  return lastBegan_ + period_ + (mode_ == Mode::Probation && looked_ % 2 ? period_ / 3 : Clock::duration{});
}

void FramePacer::presented(Clock::time_point began, Clock::time_point ended) {
  Clock::duration since = ended - lastEnded_;
  bool first = !any_;
  any_ = true;
  lastBegan_ = began;
  lastEnded_ = ended;
  if (first) return;
  if (mode_ == Mode::Vsync && since < period_ * 3 / 5) mode_ = Mode::Timer;
  if (mode_ != Mode::Probation) return;
  ++looked_;
  auto beats = std::max<Clock::rep>(1, (since + period_ / 2) / period_);
  auto off = since - beats * period_;
  if (off < kOnBeatWithin && off > -kOnBeatWithin) ++onBeat_;
  if (onBeat_ >= kOnBeatEnough)
    mode_ = Mode::Vsync;
  else if (looked_ - onBeat_ > kLooked - kOnBeatEnough)
    mode_ = Mode::Timer;
}

}  // namespace sdl
