#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// The game started as a child with extra environment variables and its stderr on a pipe.
class GameProcess {
 public:
  GameProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Reads stderr up to a line that starts with `prefix` and returns it; empty when stderr ends first.
  // Every line read is kept in `output`.
  std::string waitForLine(const std::string& prefix);
  // Reads stderr to its end (the game's exit).
  void readToEnd();
  // Waits for the game to end; its exit code, or -1 when it died of a signal.
  int wait();
  const std::string& output() const { return output_; }

 private:
  // The next whole line of stderr; false at its end.
  bool nextLine(std::string& line);

  pid_t pid_ = -1;
  int stderr_ = -1;
  std::string output_;
  std::string pending_;
};

}  // namespace bench
