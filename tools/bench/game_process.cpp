#include "game_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}
}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> args = argv, env = extraEnvironment;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);  // earlier entries win in getenv
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  auto argp = pointers(args), envp = pointers(env);
  int rc = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  stderr_ = pipeEnds[0];
  if (rc != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
}

GameProcess::~GameProcess() {
  if (stderr_ >= 0) close(stderr_);
  if (pid_ > 0) wait();
}

std::string GameProcess::waitForLine(const std::string& prefix) {
  std::string line;
  while (nextLine(line))
    if (line.rfind(prefix, 0) == 0) return line;
  return {};
}

void GameProcess::readToEnd() {
  std::string line;
  while (nextLine(line)) {
  }
}

bool GameProcess::nextLine(std::string& line) {
  size_t end;
  while ((end = pending_.find('\n')) == std::string::npos) {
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

int GameProcess::wait() {
  int status = 0;
  pid_t pid = pid_;
  pid_ = -1;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bench
