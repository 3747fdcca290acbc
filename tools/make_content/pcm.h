#pragma once
// Mono audio as floats in [-1, 1], and the files it is stored in.
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct Pcm {
  int rate = 44100;
  std::vector<float> samples;

  size_t index_at(double seconds) const { return static_cast<size_t>(seconds * rate + 0.5); }
};

// How a clip file is encoded: libsndfile's major format and codec, and the codec's setting.
struct SoundEncoding {
  std::string name;       // "Ogg Vorbis q0.3"
  std::string extension;  // ".ogg"
  int format = 0;         // SF_FORMAT_* container | codec
  double quality = -1;    // SFC_SET_VBR_ENCODING_QUALITY (0..1), unset when negative
  double compression = -1;  // SFC_SET_COMPRESSION_LEVEL (0..1), unset when negative
  std::vector<int> rates{};  // the sample rates the codec takes; empty for any
};

// The content's clips, speech and interface sounds alike.
const SoundEncoding& clip_encoding();
// The encodings the format benchmark compares, the content's among them.
std::vector<SoundEncoding> candidate_encodings();

// Writes `pcm` in `encoding`, resampled first to the nearest rate the codec takes. Throws ContentError.
void write_sound(const std::filesystem::path& path, const Pcm& pcm, const SoundEncoding& encoding);
// A clip of the content, in the content's encoding.
inline void write_clip(const std::filesystem::path& path, const Pcm& pcm) {
  write_sound(path, pcm, clip_encoding());
}

// Reads any file libsndfile knows, mixed down to mono. Throws ContentError.
Pcm read_wav(const std::filesystem::path& path);

}  // namespace content
