#pragma once
// The last step of every clip before it is written: its loudness brought to the level of its kind,
// its peaks held under the ceiling by a look-ahead limiter, and its ends faded, so that every clip of
// the game sounds as loud as the others of its kind and none starts or stops with a click.
#include "pcm.h"

namespace content {

// The level that every spoken clip is brought to: the median loudness of its sounding 20 ms frames
// (see median_level_db), in dB under full scale. Effects and music are set beneath it.
inline constexpr double speech_level_db = -20;
// No sample of a finished clip goes above this.
inline constexpr double ceiling_dbfs = -1;
// Ramps at the two ends; the end's is longer, so that a word that stops on a loud sound dies away.
inline constexpr double fade_in_seconds = 0.002;
inline constexpr double fade_out_seconds = 0.012;

// The median RMS level, in dB under full scale, of the clip's 20 ms frames that lie within 30 dB of
// its loudest frame: how loud the clip sounds while it sounds, whatever its pauses and tails. A silent
// clip measures -200.
double median_level_db(const Pcm& pcm);

// Brings the clip to `level_db` (median_level_db), limits its peaks to the ceiling with a 3 ms
// look-ahead (a gain that never rises above what the next and the last 3 ms allow, smoothed over the
// same span) and fades its ends.
Pcm finish_clip(Pcm pcm, double level_db);

}  // namespace content
