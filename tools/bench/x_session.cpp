/*
 * Starts a private Xvfb server and watches its root window to learn when a program's window
 * appears and first shows a picture. Map events queue up on the connection until handleEvents
 * turns them into current_ and mapped_, which waitForPicture and windowsMapped then use. Call
 * reset before starting each program, so that windows of the one before do not count.
 */
#include "x_session.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

namespace {
// A window may go away while it is looked at (a window made anew, a program that quits).
int ignoreErrors(Display*, XErrorEvent*) { return 0; }
}  // namespace

XSession::XSession(int width, int height) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The server inherits the pipe's write end under the same number and writes the display it has
  // chosen there.
  std::vector<std::string> args = {
      "Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  int rc = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy closed, the read loop below also ends when Xvfb exits without writing a number.
  close(ends[1]);
  if (rc != 0) {
    close(ends[0]);
    throw std::runtime_error("cannot start Xvfb (" + std::string(std::strerror(rc)) +
                             "); tools/bench_startup.sh installs it");
  }
  std::string number;
  char c;
  while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
  close(ends[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + number;
  x_ = XOpenDisplay(name_.c_str());
  if (!x_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
  // Xlib's default handler would end the whole benchmark on such an error. The handler is set for
  // the process, not just this connection.
  XSetErrorHandler(ignoreErrors);
  XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
  // Waits until the server has taken in the event selection, so that a program started right after
  // this cannot map its window unnoticed.
  XSync(x_, False);
}

XSession::~XSession() {
  // The connection goes first: closing it still talks to the server, and Xlib ends the process
  // when the server is gone.
  if (x_) XCloseDisplay(x_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

void XSession::reset() {
  // Takes in the events still queued from earlier windows before clearing; otherwise they would be
  // counted after the reset.
  handleEvents();
  current_ = 0;
  mapped_ = 0;
}

void XSession::handleEvents() {
  while (XPending(x_)) {
    XEvent e;
    XNextEvent(x_, &e);
    // Override-redirect windows, such as menus and tooltips, are not counted.
    if (e.type == MapNotify && !e.xmap.override_redirect && e.xmap.event == DefaultRootWindow(x_)) {
      current_ = e.xmap.window;
      ++mapped_;
    }
  }
}

int XSession::windowsMapped() {
  handleEvents();
  return mapped_;
}

// Looks along the window's middle row and middle column.
bool XSession::showsPicture(Window w) const {
  XWindowAttributes a;
  if (!XGetWindowAttributes(x_, w, &a) || a.map_state != IsViewable || a.width < 2 || a.height < 2)
    return false;
  // Two thin strips keep each look cheap: for 1280 by 720 that is 2000 pixels instead of 921600.
  // Either image may be null if the window has just gone, which counts as no picture.
  XImage* row = XGetImage(x_, w, 0, a.height / 2, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
  XImage* column = XGetImage(x_, w, a.width / 2, 0, 1, static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  bool varied = false;
  if (row && column) {
    unsigned long first = XGetPixel(row, 0, 0);
    for (int x = 0; x < a.width && !varied; ++x) varied = XGetPixel(row, x, 0) != first;
    // The column is compared with the row's first pixel too, so a plain row crossing a column of
    // another colour counts as a picture.
    for (int y = 0; y < a.height && !varied; ++y) varied = XGetPixel(column, 0, y) != first;
  }
  if (row) XDestroyImage(row);
  if (column) XDestroyImage(column);
  return varied;
}

std::optional<Clock::time_point> XSession::waitForPicture(std::chrono::milliseconds timeout) {
  Clock::time_point until = Clock::now() + timeout;
  while (Clock::now() < until) {
    handleEvents();
    // Only the window mapped last is looked at. The time is taken after the look, so it includes
    // the cost of fetching the strips and up to about half a millisecond of sleep.
    if (current_ && showsPicture(current_)) return Clock::now();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return std::nullopt;
}

}  // namespace bench
