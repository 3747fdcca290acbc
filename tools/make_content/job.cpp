/*
 * Merges requests into one job per key, using one map to find a key's job and another to catch
 * repeated or conflicting outputs before jobs_ changes.
 */
#include "job.h"

#include "content_error.h"

namespace content {

void JobList::add(const std::string& key, const std::string& output,
                  std::function<void(const std::filesystem::path&)> make) {
  const auto [claimed, fresh] = key_by_output_.emplace(output, key);
  if (!fresh) {
    if (claimed->second == key) return;
    throw ContentError(output +
                       ": made by two different recipes (is a word listed twice with different content?)");
  }
  // The size is read before the push, so it is the new job's index.
  const auto [entry, is_new_key] = index_by_key_.emplace(key, jobs_.size());
  if (is_new_key) {
    jobs_.push_back({key, {output}, std::move(make)});
  } else {
    jobs_[entry->second].outputs.push_back(output);
  }
}

std::vector<Job> JobList::take() {
  // The index map holds positions in jobs_, so it must not outlive them.
  index_by_key_.clear();
  key_by_output_.clear();
  return std::move(jobs_);
}

}  // namespace content
