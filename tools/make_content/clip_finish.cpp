#include "clip_finish.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace content {

namespace {

constexpr double frame_seconds = 0.02;
constexpr double sounding_range_db = 30;
constexpr double lookahead_seconds = 0.003;

double db_of(double amplitude) { return amplitude > 1e-10 ? 20 * std::log10(amplitude) : -200; }
double gain_of(double db) { return std::pow(10.0, db / 20.0); }

std::vector<double> frame_levels_db(const Pcm& pcm) {
  const size_t frame = std::max<size_t>(1, pcm.index_at(frame_seconds));
  std::vector<double> levels;
  for (size_t start = 0; start < pcm.samples.size(); start += frame) {
    const size_t end = std::min(start + frame, pcm.samples.size());
    double sum = 0;
    for (size_t i = start; i < end; ++i) sum += pcm.samples[i] * pcm.samples[i];
    levels.push_back(db_of(std::sqrt(sum / static_cast<double>(end - start))));
  }
  return levels;
}

// The levels of the frames within the sounding range of the loudest; none for a silent clip.
std::vector<double> sounding_levels_db(const Pcm& pcm) {
  std::vector<double> levels = frame_levels_db(pcm);
  if (levels.empty()) return levels;
  const double loudest = *std::max_element(levels.begin(), levels.end());
  if (loudest <= -200) return {};
  std::erase_if(levels, [loudest](double l) { return l < loudest - sounding_range_db; });
  return levels;
}

// The gain each sample needs to stay under the ceiling, as the smallest over [i - span, i + span],
// averaged over the same window: every sample's own need is in all the minima averaged around it, so
// no peak passes, and the gain moves smoothly.
std::vector<float> limiter_gain(const Pcm& pcm, size_t span) {
  const auto ceiling = static_cast<float>(gain_of(ceiling_dbfs));
  const size_t n = pcm.samples.size();
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) {
    const float a = std::abs(pcm.samples[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0f;
  }
  std::vector<float> least(n);
  std::deque<size_t> window;  // indices with rising needs: the front is the window's minimum
  for (size_t i = 0; i < n + span; ++i) {
    if (i < n) {
      while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
      window.push_back(i);
    }
    if (i < span) continue;
    const size_t centre = i - span;
    while (window.front() + span < centre) window.pop_front();
    least[centre] = need[window.front()];
  }
  std::vector<float> gain(n);
  double sum = 0;
  size_t count = 0;
  for (size_t i = 0; i < n + span; ++i) {
    if (i < n) sum += least[i], ++count;
    if (i >= 2 * span + 1) sum -= least[i - 2 * span - 1], --count;
    if (i >= span) gain[i - span] = static_cast<float>(sum / static_cast<double>(count));
  }
  // The average of the minima can pass a sample's own need only by rounding.
  for (size_t i = 0; i < n; ++i) gain[i] = std::min(gain[i], need[i]);
  return gain;
}

void fade(Pcm& pcm, size_t length, bool at_end) {
  length = std::min(length, pcm.samples.size());
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(length);
    const auto g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    pcm.samples[at_end ? pcm.samples.size() - 1 - i : i] *= g;
  }
}

}  // namespace

double median_level_db(const Pcm& pcm) {
  std::vector<double> levels = sounding_levels_db(pcm);
  if (levels.empty()) return -200;
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  return levels[levels.size() / 2];
}

double power_level_db(const Pcm& pcm) {
  const std::vector<double> levels = sounding_levels_db(pcm);
  if (levels.empty()) return -200;
  double power = 0;
  for (double l : levels) power += std::pow(10.0, l / 10);
  return 10 * std::log10(power / static_cast<double>(levels.size()));
}

double loudness_db(const Pcm& pcm) { return (median_level_db(pcm) + power_level_db(pcm)) / 2; }

Pcm finish_clip(Pcm pcm, double level_db) {
  const double measured = loudness_db(pcm);
  if (measured <= -200) return pcm;
  const auto gain = static_cast<float>(gain_of(level_db - measured));
  for (float& s : pcm.samples) s *= gain;
  const std::vector<float> limit = limiter_gain(pcm, pcm.index_at(lookahead_seconds));
  for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] *= limit[i];
  fade(pcm, pcm.index_at(fade_in_seconds), false);
  fade(pcm, pcm.index_at(fade_out_seconds), true);
  return pcm;
}

}  // namespace content
