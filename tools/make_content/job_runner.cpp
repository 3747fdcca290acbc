/*
 * Drops the jobs that are current and spreads the rest over one thread per hardware thread, where
 * each worker takes the next index from a shared atomic counter until none is left. A job is
 * current only when the manifest accepts all its outputs under a hash of the tool and the job's
 * key. Standard exceptions are caught inside the job, so a failure is counted while the other jobs
 * go on.
 */
#include "job_runner.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "files.h"
#include "hashing.h"

namespace content {

namespace fs = std::filesystem;

namespace {

std::mutex print_mutex;

void print_line(std::ostream& stream, const std::string& line) {
  std::lock_guard lock(print_mutex);
  stream << "[content] " << line << std::endl;
}

}  // namespace

JobRunner::JobRunner(fs::path out_dir, Manifest& manifest, std::string tool_hash)
    : out_dir_(std::move(out_dir)), manifest_(manifest), tool_hash_(std::move(tool_hash)) {}

std::string JobRunner::hash_of(const Job& job) const { return Hasher().add(tool_hash_).add(job.key).hex(); }

bool JobRunner::up_to_date(const Job& job) const {
  const std::string hash = hash_of(job);
  return std::all_of(job.outputs.begin(), job.outputs.end(),
                     [&](const std::string& output) { return manifest_.up_to_date(out_dir_, output, hash); });
}

bool JobRunner::make(const Job& job) {
  try {
    const fs::path first = out_dir_ / job.outputs.front();
    job.make(first);
    for (size_t i = 1; i < job.outputs.size(); ++i) copy_file_atomically(first, out_dir_ / job.outputs[i]);
    // Recorded only after the file and all its copies are made, so a failure part way never stores
    // the new hash.
    const std::string hash = hash_of(job);
    for (const auto& output : job.outputs) manifest_.record(output, hash);
    return true;
  } catch (const std::exception& error) {
    print_line(std::cerr, "error: " + job.outputs.front() + ": " + error.what());
    return false;
  }
}

void JobRunner::run(const std::string& label, std::vector<Job> jobs) {
  // Must come before the filter, since current outputs also belong in planned_.
  for (const Job& job : jobs) planned_.insert(job.outputs.begin(), job.outputs.end());
  std::erase_if(jobs, [this](const Job& job) { return up_to_date(job); });
  if (jobs.empty()) {
    print_line(std::cout, label + ": up to date");
    return;
  }
  const size_t total = jobs.size();
  // Rounds up to give at most about ten progress lines: 25 jobs give a step of 3.
  const size_t step = (total + 9) / 10;
  std::atomic<size_t> next{0}, failed{0};
  size_t done = 0;
  std::mutex progress;
  auto work = [&] {
    for (size_t i = next++; i < total; i = next++) {
      if (!make(jobs[i])) ++failed;
      std::lock_guard lock(progress);
      if (++done % step == 0 || done == total)
        print_line(std::cout, label + " " + std::to_string(done) + "/" + std::to_string(total));
    }
  };
  print_line(std::cout, label + " 0/" + std::to_string(total));
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
  // Destroying the jthreads joins them, so failed is final below and the locals captured by work
  // are still alive while it runs.
  workers.clear();
  failures_ += failed;
}

}  // namespace content
