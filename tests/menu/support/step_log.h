#pragma once
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

// The seed and the last steps of a seeded random run, for the message when an invariant breaks. The seed
// is BUKVA_SEED when that is set, so that a failing run can be replayed.
class StepLog {
 public:
  explicit StepLog(uint32_t defaultSeed) : seed_(defaultSeed) {
    if (const char* s = std::getenv("BUKVA_SEED"))
      seed_ = static_cast<uint32_t>(std::strtoul(s, nullptr, 10));
  }
  uint32_t seed() const { return seed_; }
  void add(std::string step) {
    steps_.push_back(std::move(step));
    if (steps_.size() > kKept) steps_.pop_front();
  }
  std::string report() const {
    std::string out =
        "seed " + std::to_string(seed_) + " (BUKVA_SEED=" + std::to_string(seed_) + "), last steps:";
    for (const auto& s : steps_) out += "\n  " + s;
    return out;
  }

 private:
  static constexpr size_t kKept = 30;
  uint32_t seed_;
  std::deque<std::string> steps_;
};
