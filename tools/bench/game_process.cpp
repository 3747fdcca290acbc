/*
 * Runs a child program and talks to it by whole lines: its stderr comes in over one pipe, and
 * commands go out over a second one when the caller asks for it. Reading goes through nextLine, so
 * waitForLine and wait both add to output_ as they go. Once wait has reaped the child, pid_ is -1,
 * so whatever needs the process id has to happen before wait or stop.
 */
#include "game_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace bench {

namespace {
// The pointers lead into the strings themselves, so the vector must outlive the result and stay
// unchanged until the spawn has used it.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}
}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment, bool commands) {
  std::vector<std::string> args = argv, env = extraEnvironment;
  if (commands) env.emplace_back("BUKVA_BENCH_FD=3");
  for (char** e = environ; *e; ++e) env.emplace_back(*e);  // earlier entries win in getenv
  int errEnds[2], cmdEnds[2] = {-1, -1};
  if (pipe(errEnds) != 0 || (commands && pipe(cmdEnds) != 0))
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the order they are added. The read end may itself be descriptor 3, so it is
  // closed before the command pipe is put there; closed afterwards, it would take the command pipe
  // with it.
  posix_spawn_file_actions_adddup2(&actions, errEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, errEnds[0]);
  if (commands) {
    posix_spawn_file_actions_adddup2(&actions, cmdEnds[0], 3);
    posix_spawn_file_actions_addclose(&actions, cmdEnds[1]);
  }
  auto argp = pointers(args), envp = pointers(env);
  int rc = posix_spawnp(&pid_, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy of the write end; with this one left open, reading stderr would not
  // come to an end when the child exits.
  close(errEnds[1]);
  stderr_ = errEnds[0];
  if (commands) {
    close(cmdEnds[0]);
    commands_ = cmdEnds[1];
  }
  if (rc != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
}

GameProcess::~GameProcess() {
  if (pid_ > 0) stop();
  if (commands_ >= 0) close(commands_);
  if (stderr_ >= 0) close(stderr_);
}

// Lines that do not match are used up, so waits must follow the order in which the program prints.
// The timeout covers the whole search, not each line.
std::string GameProcess::waitForLine(const std::string& prefix, std::chrono::milliseconds timeout) {
  auto until = std::chrono::steady_clock::now() + timeout;
  std::string line;
  for (;;) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !nextLine(line, left)) return {};
    if (line.rfind(prefix, 0) == 0) return line;
  }
}

bool GameProcess::nextLine(std::string& line, std::chrono::milliseconds timeout) {
  auto until = std::chrono::steady_clock::now() + timeout;
  size_t end;
  // One read may bring several lines or a part of one. The rest stays in pending_ for the next
  // call, which may then return without reading.
  while ((end = pending_.find('\n')) == std::string::npos) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd p{stderr_, POLLIN, 0};
    // A negative timeout would make poll wait without limit, so it is caught first; at 0 the pipe
    // is still looked at once.
    if (left.count() < 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(stderr_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(n));
  }
  line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  output_ += line + "\n";
  return true;
}

void GameProcess::send(const std::string& line) {
  std::string text = line + "\n";
  if (commands_ < 0 || write(commands_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("cannot send '" + line + "' to the game");
}

int GameProcess::stop() {
  if (pid_ > 0) kill(pid_, SIGTERM);
  return wait();
}

int GameProcess::wait() {
  if (pid_ <= 0) return -1;
  // Reads what is left, so that the program never blocks on a full pipe while it ends.
  std::string line;
  while (stderr_ >= 0 && nextLine(line, std::chrono::milliseconds(5000))) {
  }
  int status = 0;
  // Cleared before the wait, so that a second call returns -1 and the destructor does not signal a
  // process id that is no longer the child's.
  pid_t pid = std::exchange(pid_, -1);
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bench
