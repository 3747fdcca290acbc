#pragma once
#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

// An Xvfb server of the benchmark's own, and a connection to it that watches the top-level windows.
class XSession {
 public:
  // Starts Xvfb on a free display; throws when it cannot.
  XSession(int width, int height);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // ":N", for DISPLAY.
  const std::string& display() const { return name_; }
  // Forgets the windows seen so far.
  void reset();
  // Waits until a window mapped since the last reset shows something other than one plain colour; the
  // moment it did, or nothing when `timeout` passes first.
  std::optional<Clock::time_point> waitForPicture(std::chrono::milliseconds timeout);
  // The top-level windows mapped since the last reset.
  int windowsMapped();

 private:
  void handleEvents();
  bool showsPicture(Window w) const;

  pid_t server_ = -1;
  std::string name_;
  Display* x_ = nullptr;
  Window current_ = 0;  // the last window mapped
  int mapped_ = 0;
};

}  // namespace bench
