#pragma once
// Runs external programs without a shell: an argument vector, posix_spawnp, output captured.
#include <string>
#include <vector>

namespace content {

struct ProcessResult {
  int exit_code = 0;   // -1 when the program died of a signal
  std::string output;  // stdout and stderr together
};

bool program_exists(const std::string& name);

// Throws ContentError naming the program when it is not on PATH or cannot be started.
ProcessResult run_program(const std::vector<std::string>& argv);

// Runs the program and throws ContentError with its output unless it exits with 0.
std::string run_program_checked(const std::vector<std::string>& argv);

}  // namespace content
