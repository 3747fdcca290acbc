#pragma once
// A stable 64-bit FNV-1a hash of recipe texts and input files, for the manifest.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace content {

class Hasher {
 public:
  // Each piece is length-prefixed, so ("ab", "c") and ("a", "bc") differ.
  Hasher& add(std::string_view piece);
  std::string hex() const;

 private:
  void mix(std::string_view bytes);
  std::uint64_t state_ = 14695981039346656037ull;
};

std::string hash_of(std::string_view text);
std::string hash_of_file(const std::filesystem::path& path);

}  // namespace content
