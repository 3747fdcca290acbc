#pragma once
// Timing and summing up the samples of a benchmark program.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Summary {
  double mean = 0, median = 0, p99 = 0, max = 0;
};

// Mean, median, 99th percentile and largest of samples that are not empty.
inline Summary summarise(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  Summary s;
  for (double v : samples) s.mean += v;
  s.mean /= static_cast<double>(samples.size());
  s.median = samples[samples.size() / 2];
  s.p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  s.max = samples.back();
  return s;
}

}  // namespace bench
