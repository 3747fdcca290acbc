/*
 * Runs a program with its three standard streams on pipes, so that a test can hold a conversation
 * with it. The constructor forks and starts it, `send` feeds its input, and `readLine` takes
 * output line by line through `pending_`. `finish` comes last: it ends the input, gathers what is
 * left and collects the exit status. A descriptor of -1 means closed, and a `pid_` of -1 means
 * there is nothing left to kill.
 */
#include "scenario/support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace {

void closeOnce(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Appends what `fd` has to `sink`; closes it at its end.
void drain(int& fd, std::string& sink) {
  char buffer[4096];
  ssize_t n = read(fd, buffer, sizeof buffer);
  // Both the end of the stream (0) and a failed read (-1) close the descriptor, which ends the
  // callers' loops.
  if (n > 0)
    sink.append(buffer, n);
  else
    closeOnce(fd);
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::function<void()>& inChild) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("cannot create pipes");
  // Writing to a child that has ended then returns an error in `send` instead of killing the test
  // process.
  signal(SIGPIPE, SIG_IGN);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // A child that kept `in[1]` open would never see the end of its own input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (inChild) inChild();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when `execv` fails.
    _exit(127);
  }
  // While the parent held the write ends, its reads would never reach the end.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
}

ChildProcess::~ChildProcess() {
  for (int* fd : {&in_, &out_, &err_}) closeOnce(*fd);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::send(const std::string& text) {
  for (size_t written = 0; written < text.size();) {
    ssize_t n = write(in_, text.data() + written, text.size() - written);
    if (n <= 0) return;  // the program has stopped reading
    written += n;
  }
}

std::optional<std::string> ChildProcess::readLine(int timeoutMilliseconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  // One read may bring several lines: "a\nb\n" returns "a" now and "b" on the next call, without
  // polling.
  while (pending_.find('\n') == std::string::npos && out_ >= 0) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{out_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    drain(out_, pending_);
  }
  size_t end = pending_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  return line;
}

ProcessRun ChildProcess::finish(int timeoutSeconds) {
  closeOnce(in_);
  ProcessRun run;
  run.out = std::exchange(pending_, {});
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool inTime = true;
  // Both streams are emptied together, since a child blocked on a full error pipe would never
  // finish its output. `poll` skips a descriptor of -1.
  while (inTime && (out_ >= 0 || err_ >= 0)) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    inTime = left.count() > 0 && poll(ready, 2, static_cast<int>(left.count())) > 0;
    if (ready[0].revents) drain(out_, run.out);
    if (ready[1].revents) drain(err_, run.errors);
  }
  if (!inTime) return run;  // the destructor kills it
  int status = 0;
  // Clearing `pid_` keeps the destructor from signalling a process already collected.
  waitpid(std::exchange(pid_, -1), &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, const std::function<void()>& inChild) {
  ChildProcess child(program, arguments, inChild);
  child.send(input);
  return child.finish();
}
