#pragma once
// Edits applied to speech and synthesised sounds before they are written.
#include "pcm.h"

namespace content {

// Drops what lies below `threshold_db` under the clip's own peak at both ends, keeping `pad_seconds`.
void trim_silence(Pcm& pcm, double threshold_db, double pad_seconds);

enum class QuietEdges { start, end, both };

// Drops the 10 ms frames at the given ends whose loudness (RMS) lies more than `threshold_db` below
// the clip's peak: a tail that is heard as silence.
void trim_quiet_frames(Pcm& pcm, double threshold_db, QuietEdges edges = QuietEdges::both);

// The clips one after another with `pause_seconds` of silence between them.
Pcm join_with_pauses(const std::vector<Pcm>& clips, double pause_seconds);

// Raised-cosine ramps at both ends, so that no clip starts or stops with a click.
void fade_edges(Pcm& pcm, double seconds);

// For a consonant said with a neutral vowel: keeps everything up to the vowel's onset (the
// first moment the clip gets half as loud as its loudest part) plus `keep_seconds` of the
// vowel, turned down to `vowel_gain` so that the consonant stands out, and faded out over
// the last `fade_seconds`.
void cut_after_vowel_onset(Pcm& pcm, double keep_seconds, double fade_seconds, double vowel_gain);

}  // namespace content
