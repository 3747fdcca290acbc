#pragma once
#include <sys/types.h>

namespace bench {

// CPU seconds (user and system) that the process has used so far; negative when it cannot be read.
double cpuSeconds(pid_t pid);
// The process's peak resident memory (VmHWM) in kilobytes; negative when it cannot be read.
long peakMemoryKb(pid_t pid);

}  // namespace bench
