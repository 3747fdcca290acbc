#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdl {

// A sound decoded to 16-bit samples, channels interleaved.
struct Pcm16 {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;
};

// Decodes a sound file of any format libsndfile reads; nullopt with the reason in `error` when it cannot, or
// when its header shows it beyond what the game plays (too long, more than stereo).
std::optional<Pcm16> decodeSoundFile(const std::string& file, std::string& error);

}  // namespace sdl
