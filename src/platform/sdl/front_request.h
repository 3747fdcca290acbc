#pragma once
#include <SDL.h>

#include <string>
#include <thread>

namespace sdl {

// A second copy of the game started on a data folder that a window is using asks that window to come to the
// front (a child who taps the menu entry again sees the game), instead of leaving without a sign. The
// window listens on a local socket named after its data folder; each request arrives as an SDL event.
class FrontRequests {
 public:
  // Listens for the copies started on `dataDir`; listens for none when it is empty or cannot.
  explicit FrontRequests(const std::string& dataDir);
  ~FrontRequests();
  FrontRequests(const FrontRequests&) = delete;
  FrontRequests& operator=(const FrontRequests&) = delete;

 private:
  int socket_ = -1;
  std::jthread listener_;
};

// The type of the event a request arrives as.
Uint32 frontRequestEvent();

// Asks the window using `dataDir` to come to the front; false when no window listens there.
bool askToComeToFront(const std::string& dataDir);

}  // namespace sdl
