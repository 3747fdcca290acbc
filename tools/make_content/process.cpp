/*
 * Starts external programs and collects what they print. run_program finds the program, spawns it
 * with stdout and stderr joined in one pipe, reads the pipe to its end and only then waits for the
 * exit status; run_program_checked turns a non-zero status into an exception. Reading must come
 * first: a child that fills the pipe blocks until it is emptied, so waiting earlier could hang
 * both sides.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "content_error.h"

extern char** environ;

namespace content {

namespace {

std::string read_all(int fd) {
  std::string out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return out;
    }
  }
}

// Gives the exit status, or -1 when a signal ended the child or waitpid itself failed.
int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string command_line(const std::vector<std::string>& argv) {
  std::string line;
  for (const auto& arg : argv) line += (line.empty() ? "" : " ") + arg;
  return line;
}

}  // namespace

bool program_exists(const std::string& name) {
  // A name with a slash is a path and is not looked up in PATH, which matches posix_spawnp.
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(0, colon)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    // For "/a:/b" the first round tries /a and leaves "/b"; the second finds no colon, tries /b
    // and empties the view, which ends the loop.
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return false;
}

ProcessResult run_program(const std::vector<std::string>& argv) {
  if (!program_exists(argv.at(0))) throw ContentError(argv[0] + ": program not found on PATH");
  int pipe_fds[2];
  // Close-on-exec keeps the raw pipe ends out of the child. The dup2 copies made below do not
  // inherit the flag, so its stdout and stderr stay open.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0)
    throw ContentError(argv[0] + ": cannot create a pipe (" + std::strerror(errno) + ")");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  // A program that reads its input gets end of file at once instead of waiting for a terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  const int spawn_error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // End of file arrives only when no write end is open, so read_all would never return if the
  // parent kept this one.
  close(pipe_fds[1]);
  if (spawn_error != 0) {
    close(pipe_fds[0]);
    throw ContentError(argv[0] + ": cannot start (" + std::strerror(spawn_error) + ")");
  }
  ProcessResult result;
  result.output = read_all(pipe_fds[0]);
  close(pipe_fds[0]);
  result.exit_code = wait_for(pid);
  return result;
}

std::string run_program_checked(const std::vector<std::string>& argv) {
  ProcessResult result = run_program(argv);
  if (result.exit_code != 0)
    throw ContentError(command_line(argv) + ": exited with status " + std::to_string(result.exit_code) +
                       (result.output.empty() ? "" : ": " + result.output));
  return result.output;
}

}  // namespace content
