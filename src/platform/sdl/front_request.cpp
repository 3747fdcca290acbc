/*
 * Lets a second copy of the game bring the first one's window to the front. Both sides derive the
 * same socket name from the data folder, and a bare connection is the whole request, with no bytes
 * sent. The window's side accepts it on a thread of its own and pushes an SDL event, so the window
 * itself is touched only where events are handled.
 */
#include "platform/sdl/front_request.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace sdl {

namespace {

// A name in Linux's abstract socket space (no file, gone with the process), one per data folder.
sockaddr_un addressOf(const std::string& dataDir, socklen_t& length) {
  std::error_code error;
  // Two spellings of one folder, such as a/../b and b, should give one name, or the copies would
  // miss each other.
  std::string folder = std::filesystem::weakly_canonical(dataDir, error).string();
  if (error) folder = dataDir;
  uint64_t hash = 14695981039346656037ull;  // FNV-1a: a folder's path may be longer than the name can be
  for (unsigned char c : folder) hash = (hash ^ c) * 1099511628211ull;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string name = "bukva-front-" + std::to_string(hash);
  // The zero byte left at sun_path[0] makes the name abstract. The name takes at most 12 + 20
  // characters, and the length below ends it, since further zero bytes would count as part of it.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

void listen(int socket, Uint32 type) {
  for (;;) {
    int caller = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // shut down
    }
    close(caller);
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }
}

}  // namespace

Uint32 frontRequestEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

FrontRequests::FrontRequests(const std::string& dataDir) {
  if (dataDir.empty() || frontRequestEvent() == static_cast<Uint32>(-1)) return;
  socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length = 0;
  sockaddr_un address = addressOf(dataDir, length);
  if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(socket_, 4) != 0) {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    return;
  }
  listener_ = std::jthread(listen, socket_, frontRequestEvent());
}

FrontRequests::~FrontRequests() {
  if (socket_ < 0) return;
  shutdown(socket_, SHUT_RDWR);  // ends the listener's wait
  listener_.join();
  // Closed only after the join, so that the thread cannot call accept4 on a number already given
  // to another descriptor.
  close(socket_);
}

bool askToComeToFront(const std::string& dataDir) {
  if (dataDir.empty()) return false;
  int caller = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (caller < 0) return false;
  socklen_t length = 0;
  sockaddr_un address = addressOf(dataDir, length);
  bool answered = connect(caller, reinterpret_cast<sockaddr*>(&address), length) == 0;
  close(caller);
  return answered;
}

}  // namespace sdl
