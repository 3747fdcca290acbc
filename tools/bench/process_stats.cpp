/*
 * Reads CPU time, peak memory and thread count of a process from its folder under /proc. A caller
 * takes two CPU samples and hands them to cpuBetween, which prefers the per-thread nanoseconds and
 * falls back on the coarser process total.
 */
#include "process_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

namespace {
// The field name includes its colon. stol skips the blanks after it and stops at a unit, so
// "VmHWM:   5120 kB" gives 5120.
long statusField(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return -1;
}

double statSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  size_t close = stat.rfind(')');  // the name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string skip;
  // Counting starts at field 3, just after the name; skipping the 11 fields 3 to 13 leaves utime
  // (14) and stime (15) next.
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
  long utime = 0, stime = 0;
  if (!(fields >> utime >> stime)) return -1;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
}  // namespace

// Each thread's schedstat starts with the nanoseconds it has run.
CpuSample sampleCpu(pid_t pid) {
  CpuSample s;
  std::error_code ec;
  for (auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    long long ns = 0;
    // A thread that ends between the listing and this read is left out.
    if (in >> ns) s.threadNs[std::stol(task.path().filename().string())] = ns;
  }
  s.processSeconds = statSeconds(pid);
  return s;
}

double cpuBetween(const CpuSample& from, const CpuSample& to) {
  long long ns = 0;
  for (auto& [thread, before] : from.threadNs) {
    auto after = to.threadNs.find(thread);
    // An ended thread takes its count with it, while the process total still includes it.
    if (after == to.threadNs.end()) return to.processSeconds - from.processSeconds;
    ns += after->second - before;
  }
  // A thread born after the first sample counts from zero: one going from 5 to 9 ms and a new one
  // at 2 ms make 6 ms.
  for (auto& [thread, after] : to.threadNs)
    if (!from.threadNs.count(thread)) ns += after;
  return static_cast<double>(ns) / 1e9;
}

long peakMemoryKb(pid_t pid) { return statusField(pid, "VmHWM:"); }

int threadCount(pid_t pid) { return static_cast<int>(statusField(pid, "Threads:")); }

}  // namespace bench
