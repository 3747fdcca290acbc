/*
 * Slides a window along a clip in fixed hops and measures each window's loudness, periodicity and
 * second resonance. formant_track gives is_voiced the raw samples, but gives second_formant a
 * pre-emphasised and tapered copy. That copy is fitted with a linear predictor, and the angle and
 * radius of each root of its polynomial give the frequency and bandwidth of a resonance.
 */
#include "formants.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace content {

namespace {

using Complex = std::complex<double>;

constexpr double window_seconds = 0.03, hop_seconds = 0.01;
constexpr double lowest_formant_hz = 200, widest_formant_hz = 500;

// Prediction coefficients a[0] = 1, a[1..order] by the autocorrelation method (Levinson-Durbin).
std::vector<double> prediction_coefficients(const std::vector<double>& x, int order) {
  std::vector<double> r(order + 1);
  for (int lag = 0; lag <= order; ++lag)
    for (size_t i = lag; i < x.size(); ++i) r[lag] += x[i] * x[i - lag];
  r[0] *= 1.0001;  // a little white noise keeps silent frames solvable
  std::vector<double> a(order + 1), previous;
  a[0] = 1;
  double error = r[0];
  // Each pass raises the order by one and scales the error by 1 - k * k. An all-zero frame starts
  // with error 0, so a stays 1, 0, ..., 0.
  for (int i = 1; i <= order && error > 0; ++i) {
    double acc = r[i];
    for (int j = 1; j < i; ++j) acc += a[j] * r[i - j];
    const double k = -acc / error;
    // Both a[j] and a[i - j] change in this pass, so the old values are read from a copy.
    previous = a;
    for (int j = 1; j < i; ++j) a[j] = previous[j] + k * previous[i - j];
    a[i] = k;
    error *= 1 - k * k;
  }
  return a;
}

// The roots of z^n + a[1] z^(n-1) + ... + a[n] (Durand-Kerner).
std::vector<Complex> roots(const std::vector<double>& a) {
  const size_t n = a.size() - 1;
  std::vector<Complex> z(n);
  // The quarter step keeps the starting points off the real axis and out of conjugate pairs.
  for (size_t i = 0; i < n; ++i) z[i] = std::polar(0.9, 2 * std::numbers::pi * (i + 0.25) / n);
  auto value = [&](Complex x) {
    Complex v = 1;
    for (size_t k = 1; k <= n; ++k) v = v * x + a[k];
    return v;
  };
  for (int iteration = 0; iteration < 300; ++iteration) {
    double largest_step = 0;
    for (size_t i = 0; i < n; ++i) {
      Complex denominator = 1;
      for (size_t j = 0; j < n; ++j)
        if (j != i) denominator *= z[i] - z[j];
      const Complex step = value(z[i]) / denominator;
      z[i] -= step;
      largest_step = std::max(largest_step, std::abs(step));
    }
    if (largest_step < 1e-9) break;
  }
  return z;
}

// Voiced when the frame repeats itself at some pitch period: a high normalised autocorrelation.
bool is_voiced(const float* samples, size_t size, int rate) {
  double zero_lag = 0;
  for (size_t i = 0; i < size; ++i) zero_lag += samples[i] * samples[i];
  if (zero_lag <= 0) return false;
  double best = 0;
  // At 16000 Hz the lags run from 32 to 213 samples. Longer lags sum fewer products, so over 480
  // samples a steady tone scores only about 267/480 = 0.56 at lag 213.
  for (size_t lag = rate / 500; lag <= static_cast<size_t>(rate / 75) && lag < size / 2; ++lag) {
    double sum = 0;
    for (size_t i = lag; i < size; ++i) sum += samples[i] * samples[i - lag];
    best = std::max(best, sum / zero_lag);
  }
  return best > 0.5;
}

std::optional<double> second_formant(const std::vector<double>& frame, int rate) {
  std::vector<double> formants;
  for (const Complex& root : roots(prediction_coefficients(frame, 2 + rate / 1000))) {
    // Complex roots come in conjugate pairs; keeping the upper one counts each resonance once and
    // drops real roots.
    if (root.imag() <= 0) continue;
    // At 16000 Hz an angle of pi/4 is 2000 Hz. A radius of 0.95 gives a bandwidth of about 261 Hz,
    // while 0.9 gives 537 Hz and is rejected.
    const double hz = std::arg(root) * rate / (2 * std::numbers::pi);
    const double bandwidth = -std::log(std::abs(root)) * rate / std::numbers::pi;
    if (hz > lowest_formant_hz && bandwidth < widest_formant_hz) formants.push_back(hz);
  }
  if (formants.size() < 2) return std::nullopt;
  std::sort(formants.begin(), formants.end());
  return formants[1];
}

}  // namespace

std::vector<FormantFrame> formant_track(const Pcm& pcm) {
  const size_t size = pcm.index_at(window_seconds), hop = pcm.index_at(hop_seconds);
  double peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  std::vector<FormantFrame> track;
  if (peak <= 0) return track;
  std::vector<double> frame(size);
  // Starts at 1 because pre-emphasis reads the sample before the window.
  for (size_t start = 1; start + size <= pcm.samples.size(); start += hop) {
    double energy = 0;
    for (size_t i = 0; i < size; ++i) {
      const double s = pcm.samples[start + i];
      energy += s * s;
      // Pre-emphasis and a Hamming window.
      const double emphasised = s - 0.97 * pcm.samples[start + i - 1];
      frame[i] = emphasised * (0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / (size - 1)));
    }
    // A mean square of 0.01 with peak 0.5 gives -20 + 6 = -14 dB; the 1e-15 keeps the logarithm
    // finite for a silent window.
    const double level = 10 * std::log10(energy / size + 1e-15) - 20 * std::log10(peak);
    track.push_back({static_cast<double>(start) / pcm.rate, level,
                     is_voiced(&pcm.samples[start], size, pcm.rate), second_formant(frame, pcm.rate)});
  }
  return track;
}

}  // namespace content
