/*
 * Feeds bytes through a running 64-bit state and prints it as hex; hash_of_file hashes the file's
 * contents, not its path.
 */
#include "hashing.h"

#include <cstdio>

#include "files.h"

namespace content {

void Hasher::mix(std::string_view bytes) {
  for (unsigned char byte : bytes) {
    state_ ^= byte;
    state_ *= 1099511628211ull;
  }
}

Hasher& Hasher::add(std::string_view piece) {
  // For "abc" the bytes mixed in are 3:abc.
  mix(std::to_string(piece.size()));
  mix(":");
  mix(piece);
  return *this;
}

std::string Hasher::hex() const {
  // Sixteen digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
  return text;
}

std::string hash_of(std::string_view text) { return Hasher().add(text).hex(); }

std::string hash_of_file(const std::filesystem::path& path) { return hash_of(read_file(path)); }

}  // namespace content
