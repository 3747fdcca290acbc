#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// A program started as a child with extra environment variables and its stderr on a pipe; with `commands`,
// it also reads lines from file descriptor 3 (BUKVA_BENCH_FD=3), which `send` writes.
class GameProcess {
 public:
  GameProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
              bool commands = false);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Reads stderr up to a line that starts with `prefix` and returns it; empty when stderr ends or `timeout`
  // passes first. Every line read is kept in `output`, and handed to `seen` as it comes.
  std::string waitForLine(const std::string& prefix,
                          std::chrono::milliseconds timeout = std::chrono::milliseconds(60000));
  // The next whole line of stderr within `timeout`; false when none came.
  bool nextLine(std::string& line, std::chrono::milliseconds timeout);
  void send(const std::string& line);
  // Asks the program to end (SIGTERM) and waits for it; its exit code, or -1 when it died of a signal.
  int stop();
  // Waits for the program to end; its exit code, or -1 when it died of a signal.
  int wait();
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int stderr_ = -1;
  int commands_ = -1;
  std::string output_;
  std::string pending_;
};

}  // namespace bench
