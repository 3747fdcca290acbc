#pragma once
#include <string>
#include <vector>

#include "util/SoundClip.h"

// Saves sounds held in memory as 16-bit PCM WAV files in the player's data folder, and trims the
// near-silent start and end of a sound.
class SavWave {
 public:
  SavWave() = delete;

  static constexpr int HEADER_SIZE = 44;

  // Writes `clip` as <data folder>/<filename> (".wav" appended unless the name ends with it, in any case)
  // and returns true. The name must be a plain file name: an empty name, an absolute path, "..", or a name
  // holding a path separator throws std::invalid_argument before anything is written. A data folder that
  // cannot be made or a file that cannot be written throws std::filesystem::filesystem_error.
  static bool Save(std::string filename, const SoundClip& clip);

  // A new clip "TempClip" without the frames at the start and at the end in which no channel exceeds
  // `min` in absolute value. A clip that is silent throughout gives an empty clip of the same format.
  static SoundClip TrimSilence(const SoundClip& clip, float min);
  static SoundClip TrimSilence(const std::vector<float>& samples, float min, int channels, int hz);
  static SoundClip TrimSilence(const std::vector<float>& samples, float min, int channels, int hz, bool _3D,
                               bool stream);
};
