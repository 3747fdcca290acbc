/*
 * Forks a child that gives up root, runs the check and sends its text back through a pipe, which
 * the parent reads before it collects the exit status.
 */
#include "engine/support/unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

std::string runUnprivileged(const std::function<std::string()>& check) {
  int ends[2];
  if (pipe(ends) != 0) return "cannot make a pipe";
  pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    std::string result = "cannot give up root";
    // The group goes first, because after setuid the process has no right to change it.
    if (geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0)) result = check();
    for (size_t written = 0; written < result.size();) {
      ssize_t n = write(ends[1], result.data() + written, result.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    _exit(0);
  }
  // With this end left open, the read below would never see the end of the data.
  close(ends[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the check died with signal " + std::to_string(WTERMSIG(status));
  return result;
}
