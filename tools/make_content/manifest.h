#pragma once
// What was made from what: for every output file, the hash of the recipe that made it.
// Kept in the work folder; an output is remade when its file is gone or its hash differs.
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace content {

class Manifest {
 public:
  // A missing file is an empty manifest; an unreadable one is reported and then treated as empty.
  explicit Manifest(std::filesystem::path file);

  bool up_to_date(const std::filesystem::path& out_dir, const std::string& output,
                  const std::string& hash) const;
  void record(const std::string& output, const std::string& hash);

  // Deletes the files of outputs that the current plan no longer makes and forgets them.
  void remove_stale(const std::filesystem::path& out_dir, const std::set<std::string>& planned);

  void save() const;

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string> hash_by_output_;
  mutable std::mutex mutex_;
};

}  // namespace content
