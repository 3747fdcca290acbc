#pragma once
// Building blocks of the interface sounds: tones with envelopes and glides, filtered noise.
// Everything is added into a Pcm buffer that grows to fit.
#include <vector>

#include "pcm.h"

namespace content {

constexpr int synth_rate = 44100;

struct Partial {
  double ratio;  // of the tone's frequency
  double amplitude;
  double decay = 0;  // own exponential time constant in seconds (0: the tone's)
};

struct Tone {
  double frequency = 440;
  double end_frequency = 0;  // exponential glide to this by the end (0: no glide)
  double length = 0.2;       // seconds
  double attack = 0.005;     // raised-cosine rise
  double decay = 0;          // exponential time constant after the attack (0: held)
  double gain = 1;
  std::vector<Partial> partials = {{1, 1}};
  double vibrato_depth = 0;  // fraction of the frequency
  double vibrato_rate = 5.5;
};

struct Noise {
  double length = 0.1;
  double attack = 0.002;
  double decay = 0;  // exponential time constant (0: held)
  double gain = 1;
  double low_cut = 0;   // high-pass corner in Hz (0: none)
  double high_cut = 0;  // two-pole low-pass corner in Hz (0: none)
  unsigned seed = 1;
};

// Noise through a resonant band-pass whose centre rises from `low_hz` to `high_hz` and falls back.
struct Sweep {
  double length = 0.4;
  double low_hz = 300;
  double high_hz = 2500;
  double gain = 1;
  unsigned seed = 1;
};

double midi_note(int note);

void add_tone(Pcm& pcm, double start, const Tone& tone);
void add_noise(Pcm& pcm, double start, const Noise& noise);
void add_sweep(Pcm& pcm, double start, const Sweep& sweep);

}  // namespace content
