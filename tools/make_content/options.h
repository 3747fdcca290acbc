#pragma once
#include <filesystem>
#include <stdexcept>

namespace content {

struct Options {
  std::filesystem::path source;  // content/ of the repository
  std::filesystem::path out;     // build/content
  std::filesystem::path work;    // scratch space and the manifest
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char* const usage;

// Throws UsageError for an unknown option, a missing value or a missing folder option.
Options parse_options(int argc, char** argv);

}  // namespace content
