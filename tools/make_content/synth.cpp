/*
 * Computes tones, noise and swept noise sample by sample and sums them into a Pcm buffer. Each add
 * function turns its start and length into sample indices, shapes its signal by the time since its
 * own start, and adds it through sample_at, which lengthens the buffer as needed. Sounds may
 * therefore overlap and be added in any order of start times.
 */
#include "synth.h"

#include <cmath>
#include <numbers>
#include <random>

namespace content {

namespace {

constexpr double two_pi = 2 * std::numbers::pi;
constexpr double release_seconds = 0.015;

// Attack rise, exponential decay and a short release to zero at the very end.
double envelope(double t, double length, double attack, double decay) {
  // With an attack of 0 the first branch is never taken for t >= 0, so there is no division by
  // zero.
  double gain = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
  if (decay > 0 && t > attack) gain *= std::exp(-(t - attack) / decay);
  const double left = length - t;
  // Multiplies whatever the attack and decay left, so a held tone also ends without a click;
  // 0.0075 s before the end the factor is 0.5.
  if (left < release_seconds) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release_seconds);
  return gain;
}

float& sample_at(Pcm& pcm, size_t index) {
  // New samples are zero, so += works on them. Growth can move the buffer, so the reference must
  // be used before the next call.
  if (index >= pcm.samples.size()) pcm.samples.resize(index + 1, 0.0f);
  return pcm.samples[index];
}

// Step a of the low-pass y += a * (x - y); a 1000 Hz corner gives about 0.133.
double one_pole(double corner_hz) { return 1.0 - std::exp(-two_pi * corner_hz / synth_rate); }

}  // namespace

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz.
double midi_note(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void add_tone(Pcm& pcm, double start, const Tone& tone) {
  const size_t first = pcm.index_at(start);
  const size_t count = pcm.index_at(tone.length);
  // The logarithm makes the glide even in pitch: from 440 to 880 Hz it passes about 622 Hz
  // halfway.
  const double glide = tone.end_frequency > 0 ? std::log(tone.end_frequency / tone.frequency) : 0.0;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / synth_rate;
    const double vibrato = 1 + tone.vibrato_depth * std::sin(two_pi * tone.vibrato_rate * t);
    const double frequency = tone.frequency * std::exp(glide * t / tone.length) * vibrato;
    // Phase is summed step by step because sin(two_pi * frequency * t) would jump as the frequency
    // changes.
    phase += two_pi * frequency / synth_rate;
    double value = 0;
    for (const Partial& p : tone.partials) {
      // A partial at or above half the sample rate would alias to a false pitch. Tested per
      // sample, as glide and vibrato move the frequency.
      if (frequency * p.ratio >= synth_rate / 2.0) continue;
      // Multiplies the tone's envelope, so a partial's own decay comes on top of the tone's.
      const double own = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
      value += p.amplitude * own * std::sin(phase * p.ratio);
    }
    sample_at(pcm, first + i) +=
        static_cast<float>(tone.gain * value * envelope(t, tone.length, tone.attack, tone.decay));
  }
}

void add_noise(Pcm& pcm, double start, const Noise& noise) {
  std::mt19937 random(noise.seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  // The defaults switch a filter off: 1.0 lets the input straight through, and 0.0 keeps rumble at
  // zero, so nothing is subtracted.
  const double low_pass = noise.high_cut > 0 ? one_pole(noise.high_cut) : 1.0;
  const double high_pass = noise.low_cut > 0 ? one_pole(noise.low_cut) : 0.0;
  double first_pole = 0, smoothed = 0, rumble = 0;
  const size_t first = pcm.index_at(start);
  const size_t count = pcm.index_at(noise.length);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / synth_rate;
    first_pole += low_pass * (white(random) - first_pole);
    smoothed += low_pass * (first_pole - smoothed);
    // Follows what lies below low_cut; taking it away from smoothed leaves the high-pass result.
    rumble += high_pass * (smoothed - rumble);
    const double value = smoothed - rumble;
    sample_at(pcm, first + i) +=
        static_cast<float>(noise.gain * value * envelope(t, noise.length, noise.attack, noise.decay));
  }
}

void add_sweep(Pcm& pcm, double start, const Sweep& sweep) {
  std::mt19937 random(sweep.seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  constexpr double damping = 0.7;  // 1/Q of the band-pass
  double low = 0, band = 0;
  const size_t first = pcm.index_at(start);
  const size_t count = pcm.index_at(sweep.length);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / synth_rate;
    // Goes 0, 1, 0 over the sweep and drives both the centre (300, 2500, 300 Hz by default) and
    // the loudness, so no envelope is needed.
    const double shape = std::sin(std::numbers::pi * t / sweep.length);
    const double centre = sweep.low_hz + (sweep.high_hz - sweep.low_hz) * shape;
    const double f = 2 * std::sin(std::numbers::pi * centre / synth_rate);
    // State-variable filter: high uses the previous low and band, then band and low are updated in
    // that order.
    const double high = white(random) - low - damping * band;
    band += f * high;
    low += f * band;
    sample_at(pcm, first + i) += static_cast<float>(sweep.gain * band * shape * shape);
  }
}

}  // namespace content
