#pragma once
// One unit of generation: a recipe that makes one file, stored under one or more output names.
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

struct Job {
  // Everything the file depends on (recipe text, hashes of input files); equal keys make equal files.
  std::string key;
  // Paths under the output folder, with extension ("Music/А.ogg"); the first is made, the rest copied.
  std::vector<std::string> outputs;
  std::function<void(const std::filesystem::path& file)> make;
};

// Adds outputs to jobs by key, so that one recipe runs once however many names it has.
// Throws ContentError when one output is claimed by two different recipes.
class JobList {
 public:
  void add(const std::string& key, const std::string& output,
           std::function<void(const std::filesystem::path&)> make);
  std::vector<Job> take();

 private:
  std::vector<Job> jobs_;
  std::unordered_map<std::string, size_t> index_by_key_;
  std::unordered_map<std::string, std::string> key_by_output_;
};

}  // namespace content
