#pragma once
#include <sys/types.h>

#include <map>

namespace bench {

// The CPU a process has used so far: per live thread to the nanosecond, and in clock ticks for the whole
// process, threads that have ended included.
struct CpuSample {
  std::map<long, long long> threadNs;
  double processSeconds = -1;  // negative when the process could not be read
};
CpuSample sampleCpu(pid_t pid);
// Seconds of CPU between two samples: to the nanosecond when no thread ended in between, else in ticks.
double cpuBetween(const CpuSample& from, const CpuSample& to);
// The process's peak resident memory (VmHWM) in kilobytes; negative when it cannot be read.
long peakMemoryKb(pid_t pid);
// Its number of threads; negative when it cannot be read.
int threadCount(pid_t pid);

}  // namespace bench
