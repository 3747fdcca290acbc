#pragma once
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a child process wrote and how it ended.
struct ProcessRun {
  int exitCode = -1;  // -1 when it was killed or did not end in time
  std::string out;
  std::string errors;
};

// A program started with pipes on its standard streams (no shell). Killed if still running at the end.
class ChildProcess {
 public:
  // `inChild` runs in the new process before the program starts (to drop rights, limit file sizes).
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const std::function<void()>& inChild = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void send(const std::string& text);
  // The next line of standard output, or nothing when none comes within the time.
  std::optional<std::string> readLine(int timeoutMilliseconds);
  // Closes standard input and collects the rest of the output until the program ends.
  ProcessRun finish(int timeoutSeconds = 30);

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string pending_;  // standard output read but not yet taken
};

// Runs `program` with `input` on its standard input.
ProcessRun runProcess(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& input, const std::function<void()>& inChild = {});
