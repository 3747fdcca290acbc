#pragma once
// Formants of speech by linear prediction: the measure that tells a soft л or н from a hard one
// (the soft one's second formant lies far above the hard one's).
#include <optional>
#include <vector>

#include "pcm.h"

namespace content {

struct FormantFrame {
  double seconds;                // start of the 30 ms window
  double level_db;               // loudness relative to the clip's peak sample
  bool voiced;                   // periodic at a voice's pitch (75 to 500 Hz)
  std::optional<double> second;  // the second formant in Hz, when the frame has one
};

// One frame every 10 ms over the whole clip.
std::vector<FormantFrame> formant_track(const Pcm& pcm);

}  // namespace content
