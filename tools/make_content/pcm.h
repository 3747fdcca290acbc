#pragma once
// Mono audio as floats in [-1, 1], and its WAV form: 16-bit PCM with the plain 44-byte header.
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct Pcm {
  int rate = 44100;
  std::vector<float> samples;

  size_t index_at(double seconds) const { return static_cast<size_t>(seconds * rate + 0.5); }
};

void write_wav(const std::filesystem::path& path, const Pcm& pcm);

// Reads any file libsndfile knows, mixed down to mono. Throws ContentError.
Pcm read_wav(const std::filesystem::path& path);

}  // namespace content
