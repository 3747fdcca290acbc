#pragma once
#include <chrono>

namespace sdl {

// Keeps the window to one present per display period, and never more than 60 a second. A renderer that
// says it waits for the screen is believed only once its presents are seen to keep the screen's beat
// however late they are called (SDL's software renderer says it waits and does not; an OpenGL drawn in
// software takes long without waiting). Until then, and for good once a present came too soon, the loop
// keeps time itself and holds a present that would come before its time.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // `displayHz` is the display's refresh rate, 0 when it is not known.
  FramePacer(bool claimsVsync, int displayHz);

  Clock::duration period() const { return period_; }
  bool presentWaits() const { return mode_ == Mode::Vsync; }
  // The earliest start of the next frame after one that started at `start`.
  Clock::time_point nextStart(Clock::time_point start, bool presented) const;
  // The earliest moment the coming present may begin.
  Clock::time_point presentNotBefore() const;
  // A present that began at `began` and returned at `ended`.
  void presented(Clock::time_point began, Clock::time_point ended);

 private:
  enum class Mode { Timer, Probation, Vsync };
  Clock::duration period_;
  Mode mode_;
  int looked_ = 0, onBeat_ = 0;  // presents seen on probation, and those that kept the screen's beat
  Clock::time_point lastBegan_{}, lastEnded_{};
  bool any_ = false;
};

}  // namespace sdl
