#pragma once
#include <string>
#include <vector>

// A sound held in memory: values from -1 to 1, channels interleaved (left, right, left, ...).
struct SoundClip {
  std::string name;
  int frequency = 0;  // Hz
  int channels = 1;
  bool is3D = false;
  bool stream = false;
  std::vector<float> data;

  // Samples per channel: the whole frames in `data`.
  int samples() const {
    return channels > 0 ? static_cast<int>(data.size() / static_cast<size_t>(channels)) : 0;
  }
};
