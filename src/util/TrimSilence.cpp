// Trimming works on whole frames, so that the channels of a frame stay together: a frame counts as sound
// when any of its channels exceeds the threshold.
#include <cmath>
#include <stdexcept>

#include "util/SavWave.h"

namespace {

// The comparison is strict, so a sample exactly at `min` still counts as silence. Nothing checks
// the index: `frame` must lie below the number of whole frames.
bool audible(const std::vector<float>& samples, size_t frame, size_t channels, float min) {
  for (size_t c = 0; c < channels; ++c)
    if (std::fabs(samples[frame * channels + c]) > min) return true;
  return false;
}

}  // namespace

// The 3D and stream flags of `clip` are not carried over: the result has both false.
SoundClip SavWave::TrimSilence(const SoundClip& clip, float min) {
  return TrimSilence(clip.data, min, clip.channels, clip.frequency, false, false);
}

SoundClip SavWave::TrimSilence(const std::vector<float>& samples, float min, int channels, int hz) {
  return TrimSilence(samples, min, channels, hz, false, false);
}

SoundClip SavWave::TrimSilence(const std::vector<float>& samples, float min, int channels, int hz, bool _3D,
                               bool stream) {
  if (channels < 1) throw std::invalid_argument("a sound needs at least one channel");
  if (hz <= 0) throw std::invalid_argument("a sound needs a sample frequency");
  auto width = static_cast<size_t>(channels);
  // The division drops an incomplete last frame: 7 stereo samples give 3 frames, and the seventh
  // never reaches the result.
  size_t frames = samples.size() / width;
  size_t first = 0;
  while (first < frames && !audible(samples, first, width, min)) ++first;
  // `end` is one past the last kept frame and stops at `first`, so a silent clip yields an empty
  // range.
  size_t end = frames;
  while (end > first && !audible(samples, end - 1, width, min)) --end;

  SoundClip trimmed{"TempClip", hz, channels, _3D, stream, {}};
  trimmed.data.assign(samples.begin() + static_cast<std::ptrdiff_t>(first * width),
                      samples.begin() + static_cast<std::ptrdiff_t>(end * width));
  return trimmed;
}
