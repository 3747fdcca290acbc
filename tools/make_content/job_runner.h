#pragma once
// Runs the out-of-date jobs of one kind on all cores and prints the progress.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "job.h"
#include "manifest.h"

namespace content {

class JobRunner {
 public:
  // `tool_hash` goes into every output's hash, so a changed generator remakes its files.
  JobRunner(std::filesystem::path out_dir, Manifest& manifest, std::string tool_hash);

  // Prints "[content] <label> done/total" as it goes; a failed job is reported and the rest go on.
  void run(const std::string& label, std::vector<Job> jobs);

  size_t failures() const { return failures_; }
  // Every output of every job handed to run(), made or already up to date.
  const std::set<std::string>& planned() const { return planned_; }

 private:
  std::string hash_of(const Job& job) const;
  bool up_to_date(const Job& job) const;
  bool make(const Job& job);

  std::filesystem::path out_dir_;
  Manifest& manifest_;
  std::string tool_hash_;
  std::set<std::string> planned_;
  size_t failures_ = 0;
};

}  // namespace content
