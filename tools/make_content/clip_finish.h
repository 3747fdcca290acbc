#pragma once
// The last step of every clip before it is written: its loudness brought to the level of its kind,
// its peaks held under the ceiling by a look-ahead limiter, and its ends faded, so that every clip of
// the game sounds as loud as the others of its kind and none starts or stops with a click.
#include "pcm.h"

namespace content {

// The level that every spoken clip is brought to (loudness_db), in dB under full scale. Effects and
// music are set beneath it.
inline constexpr double speech_level_db = -20;
// No sample of a finished clip goes above this.
inline constexpr double ceiling_dbfs = -1;
// Ramps at the two ends; the end's is longer, so that a word that stops on a loud sound dies away.
inline constexpr double fade_in_seconds = 0.002;
inline constexpr double fade_out_seconds = 0.012;

// Two measures of how loud a clip sounds while it sounds, whatever its pauses and tails, over its
// sounding frames: the 20 ms frames that lie within 30 dB of its loudest one. In dB under full scale;
// a silent clip measures -200.
// The median RMS level of those frames: the bulk of the clip.
double median_level_db(const Pcm& pcm);
// Their mean power: weighted towards the loud vowels.
double power_level_db(const Pcm& pcm);
// The mean of the two. In the content's clips the power level lies 2 to 8 dB above the median (5th to
// 95th percentile: a long word with hissing consonants against a short one with a loud vowel), so a
// clip set by one measure alone leaves the other spread wide; set by their mean, both stay within a
// few dB (3.2 and 2.9 dB between the 5th and the 95th percentile, where peaks set alike gave 8.6 and 4.0).
double loudness_db(const Pcm& pcm);

// Brings the clip to `level_db` (loudness_db), limits its peaks to the ceiling with a 3 ms look-ahead
// (a gain that never rises above what the next and the last 3 ms allow, smoothed over the same span)
// and fades its ends.
Pcm finish_clip(Pcm pcm, double level_db);

}  // namespace content
