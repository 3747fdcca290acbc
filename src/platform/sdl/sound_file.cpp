#include "platform/sdl/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/resources.h"

namespace sdl {

std::optional<Pcm16> decodeSoundFile(const std::string& file, std::string& error) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> in(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!in) {
    error = sf_strerror(nullptr);
    return std::nullopt;
  }
  if (info.frames <= 0) {
    error = "it holds no samples";
    return std::nullopt;
  }
  // Its header says how much it holds, before any of it is allocated.
  error = engine::soundBeyondLimits(info.channels, info.samplerate, info.frames);
  if (!error.empty()) return std::nullopt;
  // Read as floats: a lossy codec's samples may overshoot full scale, and libsndfile's own conversion of
  // Vorbis to 16 bits wraps them around instead of clipping.
  std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
  sf_count_t frames = sf_readf_float(in.get(), samples.data(), info.frames);
  if (frames <= 0) {
    error = sf_strerror(in.get());
    return std::nullopt;
  }
  Pcm16 pcm{info.channels, info.samplerate, std::vector<int16_t>(static_cast<size_t>(frames * info.channels))};
  std::transform(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(pcm.samples.size()),
                 pcm.samples.begin(), [](float s) {
                   return static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 32767.0f / 32768) * 32768));
                 });
  return pcm;
}

}  // namespace sdl
