/*
 * Trims, joins and fades sample buffers held in memory. Thresholds are relative to the clip's own
 * peak or loudest frame, so scaling a whole clip up or down leaves the cut points where they were.
 * The frame-based edits reduce the samples to one RMS value per frame, choose frames by those
 * values, and multiply the frame number by the frame length to get back to a sample position.
 */
#include "audio_edit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content_error.h"

namespace content {

namespace {

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }

// 0 at t=0 rising to 1 at t=1 with zero slope at both ends.
float raised_cosine(double t) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t)); }

// `frame` must be at least 1, because the loop advances by it. The last frame may be shorter and
// is averaged over its own length, so a short tail does not measure too quiet. An empty clip gives
// no frames.
std::vector<double> frame_loudness(const Pcm& pcm, size_t frame) {
  std::vector<double> rms;
  for (size_t start = 0; start < pcm.samples.size(); start += frame) {
    const size_t end = std::min(start + frame, pcm.samples.size());
    double sum = 0;
    for (size_t i = start; i < end; ++i) sum += pcm.samples[i] * pcm.samples[i];
    rms.push_back(std::sqrt(sum / static_cast<double>(end - start)));
  }
  return rms;
}

float peak_of(const Pcm& pcm) {
  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace

void trim_silence(Pcm& pcm, double threshold_db, double pad_seconds) {
  // A threshold of 40 dB gives a gain of 0.01, so with a peak of 0.5 the limit is 0.005. The test
  // is strict: in an all-zero clip nothing exceeds 0 and the clip is emptied.
  const float threshold = static_cast<float>(peak_of(pcm) * db_to_gain(-threshold_db));
  auto loud = [threshold](float s) { return std::abs(s) > threshold; };
  const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
  if (first == pcm.samples.end()) {
    pcm.samples.clear();
    return;
  }
  // base() turns the reverse iterator into the position just past the last loud sample, which is
  // the exclusive end needed below.
  const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud).base();
  const auto pad = static_cast<std::ptrdiff_t>(pcm.index_at(pad_seconds));
  // The padding is clamped to the samples that exist on each side, so the iterators stay inside
  // the clip.
  const auto begin = first - std::min(pad, first - pcm.samples.begin());
  const auto end = last + std::min(pad, pcm.samples.end() - last);
  pcm.samples = std::vector<float>(begin, end);
}

void trim_quiet_frames(Pcm& pcm, double threshold_db, QuietEdges edges) {
  const size_t frame = pcm.index_at(0.01);
  const std::vector<double> rms = frame_loudness(pcm, frame);
  const double threshold = peak_of(pcm) * db_to_gain(-threshold_db);
  const auto loud = [threshold](double r) { return r >= threshold; };
  const auto first = std::find_if(rms.begin(), rms.end(), loud);
  if (first == rms.end()) {
    pcm.samples.clear();
    return;
  }
  const auto last = std::find_if(rms.rbegin(), rms.rend(), loud).base();
  const size_t begin = edges == QuietEdges::end ? 0 : (first - rms.begin()) * frame;
  // The last frame may be partial, so its nominal end can pass the clip: 1050 samples in frames of
  // 441 make 3 frames, which would end at 1323.
  const size_t end = edges == QuietEdges::start
                         ? pcm.samples.size()
                         : std::min(pcm.samples.size(), static_cast<size_t>(last - rms.begin()) * frame);
  pcm.samples = std::vector<float>(pcm.samples.begin() + begin, pcm.samples.begin() + end);
}

Pcm join_with_pauses(const std::vector<Pcm>& clips, double pause_seconds) {
  Pcm joined;
  if (clips.empty()) return joined;
  joined.rate = clips.front().rate;
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].rate != joined.rate) throw ContentError("clips of different rates cannot be joined");
    // The pause goes in before each clip but the first, so three clips get two pauses and the
    // result neither starts nor ends with one.
    if (i > 0) joined.samples.resize(joined.samples.size() + joined.index_at(pause_seconds), 0.0f);
    joined.samples.insert(joined.samples.end(), clips[i].samples.begin(), clips[i].samples.end());
  }
  return joined;
}

void fade_edges(Pcm& pcm, double seconds) {
  // Half the clip at most, so the two ramps never overlap and scale a sample twice.
  const size_t n = std::min(pcm.index_at(seconds), pcm.samples.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    const float gain = raised_cosine(static_cast<double>(i) / n);
    pcm.samples[i] *= gain;
    pcm.samples[pcm.samples.size() - 1 - i] *= gain;
  }
}

void cut_after_vowel_onset(Pcm& pcm, double keep_seconds, double fade_seconds, double vowel_gain) {
  const size_t frame = pcm.index_at(0.005);
  const std::vector<double> rms = frame_loudness(pcm, frame);
  if (rms.empty()) return;
  const double loudest = *std::max_element(rms.begin(), rms.end());
  const auto onset_frame =
      std::find_if(rms.begin(), rms.end(), [loudest](double r) { return r >= 0.5 * loudest; });
  const size_t onset = (onset_frame - rms.begin()) * frame;
  const size_t end = std::min(pcm.samples.size(), onset + pcm.index_at(keep_seconds));
  pcm.samples.resize(end);
  // The gain glides from 1 to `vowel_gain` over two frames rather than jumping at the onset. With
  // a `vowel_gain` of 0.5 it is 0.75 halfway through.
  const size_t settle = std::min(end - onset, frame * 2);
  for (size_t i = onset; i < end; ++i) {
    const double into = i - onset < settle ? static_cast<double>(i - onset) / settle : 1.0;
    pcm.samples[i] *= static_cast<float>(1.0 - (1.0 - vowel_gain) * raised_cosine(into));
  }
  // The fade is counted back from the new end and may reach before the onset when it is longer
  // than the part kept after it.
  const size_t fade = std::min(end, pcm.index_at(fade_seconds));
  for (size_t i = 0; i < fade; ++i)
    pcm.samples[end - fade + i] *= raised_cosine(1.0 - static_cast<double>(i) / fade);
}

}  // namespace content
