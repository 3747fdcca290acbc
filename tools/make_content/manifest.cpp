/*
 * Keeps a map from output name to recipe hash, loaded from JSON at construction and written back
 * only by save, so later changes are lost without that call. One mutex guards the map in the
 * methods, because job workers may record results at the same time.
 */
#include "manifest.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "content_error.h"
#include "files.h"

namespace content {

namespace fs = std::filesystem;

Manifest::Manifest(fs::path file) : file_(std::move(file)) {
  if (!fs::exists(file_)) return;
  try {
    // The map is assigned only after parsing and conversion succeed, so a bad file leaves it
    // empty.
    hash_by_output_ =
        nlohmann::json::parse(read_file(file_)).at("outputs").get<std::map<std::string, std::string>>();
  } catch (const std::exception& error) {
    std::cerr << "[content] " << file_.string() << ": unreadable manifest, remaking everything ("
              << error.what() << ")\n";
  }
}

bool Manifest::up_to_date(const fs::path& out_dir, const std::string& output, const std::string& hash) const {
  std::lock_guard lock(mutex_);
  const auto found = hash_by_output_.find(output);
  return found != hash_by_output_.end() && found->second == hash && fs::exists(out_dir / output);
}

void Manifest::record(const std::string& output, const std::string& hash) {
  std::lock_guard lock(mutex_);
  hash_by_output_[output] = hash;
}

void Manifest::remove_stale(const fs::path& out_dir, const std::set<std::string>& planned) {
  std::lock_guard lock(mutex_);
  for (auto it = hash_by_output_.begin(); it != hash_by_output_.end();) {
    if (planned.count(it->first)) {
      ++it;
      continue;
    }
    std::error_code ignored;
    fs::remove(out_dir / it->first, ignored);
    // erase returns the next entry, which keeps the loop's iterator valid.
    it = hash_by_output_.erase(it);
  }
}

void Manifest::save() const {
  std::lock_guard lock(mutex_);
  write_file(file_, nlohmann::json{{"outputs", hash_by_output_}}.dump(1) + "\n");
}

}  // namespace content
