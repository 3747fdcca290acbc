/*
 * Builds each interface sound in code by mixing tones, noise bands and sweeps into an initially
 * empty clip, with times in seconds from the clip's start. The table in interface_sounds() ties a
 * resource name and a level to one drawing function; make_interface_sound() calls that function
 * and hands the raw clip to finish_clip with the target level. The gains inside a drawing
 * therefore only balance its layers against each other, while the table sets how loud the result
 * is. Drawings that use chance seed their own generator with a constant, so they share no state
 * and can run in any order.
 */
#include "interface_sounds.h"

#include <algorithm>
#include <random>

#include "clip_finish.h"
#include "synth.h"

namespace content {

namespace {

// Has a rate but no samples: a clip's length comes entirely from the layers added to it.
Pcm empty() { return Pcm{synth_rate, {}}; }

// Timbres shared by name, so that sounds built on the same one seem to belong together. They are
// filled during static initialisation, so no drawing may be called from another file's static
// initialiser.
const std::vector<Partial> bell = {{1, 1}, {2, 0.3, 0.12}, {3, 0.12, 0.06}};
const std::vector<Partial> brass = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}};
const std::vector<Partial> marimba = {{1, 1}, {4, 0.2, 0.03}};

// The falling tone gives the click its body; the noise covers only the first 20 ms of its 50 and
// sharpens the onset.
Pcm soft_click() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = 1800,
            .end_frequency = 1200,
            .length = 0.05,
            .attack = 0.001,
            .decay = 0.012,
            .partials = {{1, 1}, {2, 0.3}}});
  add_noise(
      pcm, 0,
      {.length = 0.02, .attack = 0.0005, .decay = 0.004, .gain = 0.3, .low_cut = 1500, .high_cut = 6000});
  return pcm;
}

Pcm bubbly_pop() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = 350,
            .end_frequency = 1100,
            .length = 0.09,
            .attack = 0.003,
            .decay = 0.03,
            .partials = {{1, 1}, {2, 0.15}}});
  // Starts 40 ms before the first blip ends and at a higher pitch, so the two rising glides run
  // together as one bubble; the clip ends at 0.05 + 0.07 = 0.12 s.
  add_tone(pcm, 0.05,
           {.frequency = 500,
            .end_frequency = 1400,
            .length = 0.07,
            .attack = 0.003,
            .decay = 0.025,
            .gain = 0.5});
  return pcm;
}

Pcm page_whoosh() {
  Pcm pcm = empty();
  add_sweep(pcm, 0, {.length = 0.45, .low_hz = 300, .high_hz = 2800});
  return pcm;
}

// Two bell notes seven semitones apart, a fifth. The second enters after 60 ms while the first
// still rings, so they are heard as a chord with a soft ripple.
Pcm light_chime() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = midi_note(88), .length = 0.7, .attack = 0.004, .decay = 0.22, .partials = bell});
  add_tone(pcm, 0.06,
           {.frequency = midi_note(95),
            .length = 0.7,
            .attack = 0.004,
            .decay = 0.22,
            .gain = 0.6,
            .partials = bell});
  return pcm;
}

Pcm fanfare() {
  Pcm pcm = empty();
  const int notes[] = {72, 76, 79};
  // Notes start at 0, 0.14 and 0.28 s and last 0.16 s, so each overlaps the next by 20 ms, exactly
  // the attack time, and no gap opens between them.
  for (int i = 0; i < 3; ++i)
    add_tone(pcm, 0.14 * i,
             {.frequency = midi_note(notes[i]), .length = 0.16, .attack = 0.02, .partials = brass});
  // The closing chord falls on the next beat, 3 * 0.14 = 0.42 s. Changing the step above means
  // moving this start and the one below as well.
  for (int note : {76, 79})
    add_tone(pcm, 0.42,
             {.frequency = midi_note(note),
              .length = 0.8,
              .attack = 0.02,
              .decay = 0.5,
              .gain = 0.45,
              .partials = brass});
  // The top note of the chord carries the tune: it keeps the default gain while the two beneath
  // are held at 0.45, and it alone has vibrato.
  add_tone(pcm, 0.42,
           {.frequency = midi_note(84),
            .length = 0.8,
            .attack = 0.02,
            .decay = 0.5,
            .partials = brass,
            .vibrato_depth = 0.006});
  return pcm;
}

Pcm gentle_boop() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = midi_note(67),
            .length = 0.16,
            .attack = 0.01,
            .decay = 0.12,
            .partials = {{1, 1}, {2, 0.2}}});
  // Starts 10 ms after the first note ends, four semitones lower, and sinks further from about 311
  // Hz to 290, which gives the falling "no" without a harsh sound.
  add_tone(pcm, 0.17,
           {.frequency = midi_note(63),
            .end_frequency = 290,
            .length = 0.28,
            .attack = 0.01,
            .decay = 0.15,
            .partials = {{1, 1}, {2, 0.2}}});
  return pcm;
}

// Claps are short bands of noise over a soft murmur; the crowd swells in and fades out.
Pcm applause() {
  Pcm pcm = empty();
  // The constant seed repeats the same applause on every run, as a job's key promises equal files.
  // Adding or removing a draw from the generator shifts all the values after it and so changes the
  // whole sound.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Loudness of a clap by its start time: a rise over 0.25 s, full until 1.6 s, then a straight
  // fall to zero at 2.5 s. For example, 0.1 s gives 0.4, 1.0 s gives 1 and 2.05 s gives 0.45 / 0.9
  // = 0.5.
  auto crowd = [](double t) { return t < 0.25 ? t / 0.25 : t > 1.6 ? std::max(0.0, (2.5 - t) / 0.9) : 1.0; };
  add_noise(pcm, 0,
            {.length = 2.5, .attack = 0.3, .decay = 1.5, .gain = 0.08, .low_cut = 800, .high_cut = 5000});
  for (int i = 0; i < 110; ++i) {
    // Drawn before the call because both the position and the crowd gain need it. The latest
    // start, 2.42 s, plus the longest clap, 0.06 s, stays inside the 2.5 s murmur.
    const double t = 2.42 * unit(random);
    // Length, decay, gain and band vary from clap to clap, and each has its own noise seed (1 to
    // 110), so that no two repeat the same burst.
    add_noise(pcm, t,
              {.length = 0.03 + 0.03 * unit(random),
               .attack = 0.0008,
               .decay = 0.008 + 0.006 * unit(random),
               .gain = (0.4 + 0.6 * unit(random)) * crowd(t),
               .low_cut = 700 + 500 * unit(random),
               .high_cut = 3500 + 2500 * unit(random),
               .seed = static_cast<unsigned>(i + 1)});
  }
  return pcm;
}

Pcm pop() {
  Pcm pcm = empty();
  add_tone(pcm, 0, {.frequency = 900, .end_frequency = 250, .length = 0.06, .attack = 0.001, .decay = 0.02});
  add_noise(pcm, 0, {.length = 0.01, .attack = 0.0005, .decay = 0.002, .gain = 0.3, .high_cut = 5000});
  return pcm;
}

// Three bangs, each followed by a crackle of tiny clicks.
Pcm firework() {
  Pcm pcm = empty();
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Bangs have the seeds 1, 71 and 126, and their clicks 2 to 26, 702 to 726 and 1252 to 1276. The
  // ranges do not meet, so no noise pattern is used twice; keep that in mind when changing times
  // or counts.
  for (double bang : {0.0, 0.7, 1.25}) {
    add_noise(pcm, bang,
              {.length = 0.6,
               .attack = 0.002,
               .decay = 0.12,
               .high_cut = 900,
               .seed = static_cast<unsigned>(bang * 100 + 1)});
    // A low sinking tone puts weight under the noise of the bang, which is itself cut at 900 Hz.
    add_tone(
        pcm, bang,
        {.frequency = 70, .end_frequency = 40, .length = 0.3, .attack = 0.002, .decay = 0.08, .gain = 0.5});
    // Clicks begin 0.12 s after the bang and scatter over half a second. Those of the first bang
    // are over by 0.63 s, before the second at 0.7 s; those of the second run on into the third.
    for (int i = 0; i < 25; ++i)
      add_noise(pcm, bang + 0.12 + 0.5 * unit(random),
                {.length = 0.01,
                 .attack = 0.0003,
                 .decay = 0.0015,
                 .gain = 0.25 + 0.25 * unit(random),
                 .low_cut = 2000,
                 .high_cut = 8000,
                 .seed = static_cast<unsigned>(1000 * bang + i + 2)});
  }
  return pcm;
}

Pcm jingle() {
  Pcm pcm = empty();
  const int melody[] = {79, 84, 88, 91, 88, 84, 86, 91};
  // Notes are 0.2 s apart but ring for 0.45 s, so each sounds on under the two that follow.
  for (int i = 0; i < 8; ++i)
    add_tone(pcm, 0.2 * i,
             {.frequency = midi_note(melody[i]),
              .length = 0.45,
              .attack = 0.004,
              .decay = 0.18,
              .gain = 0.8,
              .partials = bell});
  // The final chord comes on the beat after the eighth note, 8 * 0.2 = 1.6 s, at a lower gain per
  // note because three sound at once.
  for (int note : {84, 88, 91})
    add_tone(pcm, 1.6,
             {.frequency = midi_note(note),
              .length = 0.5,
              .attack = 0.004,
              .decay = 0.25,
              .gain = 0.5,
              .partials = bell});
  return pcm;
}

// The same recipe as soft_click but higher and shorter, 30 ms against 50, so the two can be told
// apart.
Pcm menu_click() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = 2400, .end_frequency = 1600, .length = 0.03, .attack = 0.0008, .decay = 0.006});
  add_noise(pcm, 0, {.length = 0.008, .attack = 0.0005, .decay = 0.002, .gain = 0.2, .high_cut = 7000});
  return pcm;
}

// The pitch drops a full octave, 110 to 55 Hz, and the noise is cut at 400 Hz: with nothing bright
// in it the sound reads as a refusal.
Pcm dull_thud() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = 110,
            .end_frequency = 55,
            .length = 0.22,
            .attack = 0.002,
            .decay = 0.05,
            .partials = {{1, 1}, {2, 0.3}}});
  add_noise(pcm, 0, {.length = 0.06, .attack = 0.001, .decay = 0.015, .gain = 0.6, .high_cut = 400});
  return pcm;
}

Pcm bright_ding() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = midi_note(91), .length = 0.7, .attack = 0.002, .decay = 0.2, .partials = bell});
  // Ends at 0.08 + 0.6 = 0.68 s, just inside the first note's 0.7 s, so the first note sets the
  // length of the clip.
  add_tone(pcm, 0.08,
           {.frequency = midi_note(96),
            .length = 0.6,
            .attack = 0.002,
            .decay = 0.2,
            .gain = 0.7,
            .partials = bell});
  return pcm;
}

Pcm soft_buzz() {
  Pcm pcm = empty();
  add_tone(pcm, 0,
           {.frequency = 165,
            .end_frequency = 150,
            .length = 0.35,
            .attack = 0.03,
            .decay = 0.25,
            .partials = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {5, 0.08}},
            .vibrato_depth = 0.02,
            .vibrato_rate = 9});
  return pcm;
}

Pcm win_melody() {
  Pcm pcm = empty();
  const int melody[] = {72, 76, 79, 84, 79};
  for (int i = 0; i < 5; ++i)
    add_tone(pcm, 0.12 * i,
             {.frequency = midi_note(melody[i]),
              .length = 0.3,
              .attack = 0.003,
              .decay = 0.15,
              .partials = marimba});
  // Lands on the beat after the fifth note, 5 * 0.12 = 0.6 s, and returns to the melody's highest
  // note, held twice as long.
  add_tone(pcm, 0.6,
           {.frequency = midi_note(84), .length = 0.6, .attack = 0.003, .decay = 0.3, .partials = marimba});
  return pcm;
}

Pcm sparkle() {
  Pcm pcm = empty();
  std::mt19937 random(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The base pitch climbs 300 Hz a step but chance adds up to 400, so a note may fall below the
  // one before it: the first lies in 2000 to 2400 Hz, the second in 2300 to 2700. The run rises
  // overall without sounding like a scale.
  for (int i = 0; i < 8; ++i)
    add_tone(pcm, 0.06 * i,
             {.frequency = 2000 + 300 * i + 400 * unit(random),
              .length = 0.25,
              .attack = 0.002,
              .decay = 0.06,
              .gain = 0.5 + 0.4 * unit(random)});
  return pcm;
}

// A second of rubbing for a scratch card, played in a loop: short grains of bright noise over a soft bed.
Pcm scratch_rustle() {
  Pcm pcm = empty();
  std::mt19937 random(13);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  add_noise(pcm, 0, {.length = 1.0, .attack = 0.001, .gain = 0.25, .low_cut = 1200, .high_cut = 5000});
  // One grain in every 40 ms slot, shifted by up to 15 ms so the rhythm is not mechanical. The
  // last ends by 0.92 + 0.015 + 0.035 = 0.97 s, inside the one-second bed, so no grain is cut
  // where the loop starts again.
  for (int i = 0; i < 24; ++i)
    add_noise(pcm, 0.04 * i + 0.015 * unit(random),
              {.length = 0.035,
               .attack = 0.004,
               .decay = 0.012,
               .gain = 0.5 + 0.5 * unit(random),
               .low_cut = 1800 + 800 * unit(random),
               .high_cut = 6500,
               .seed = static_cast<unsigned>(i + 40)});
  return pcm;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid. A larger number means a quieter sound: 10 is the faintest here and 5 the
// loudest.
const std::vector<InterfaceSound>& interface_sounds() {
  // Dry interface sounds keep well under the voice; the music of a win comes nearer to it.
  static const std::vector<InterfaceSound> sounds = {
      {"Music/DM-CGS-01", 8, soft_click},
      {"Music/PLAY", 8, bubbly_pop},
      {"Music/DM-CGS-21", 9, page_whoosh},
      {"Music/button2", 8, light_chime},
      {"Music/Victory", 5, fanfare},
      {"Music/DM-CGS-02", 8, gentle_boop},
      {"Music/aplodis", 6, applause},
      {"Music/DM-CGS-07", 8, pop},
      {"Music/Sfx/firework", 8, firework},
      {"Music/Sfx/jingle", 5, jingle},
      {"Music/Sfx/click", 8, menu_click},
      {"Music/Sfx/locked", 8, dull_thud},
      {"Music/Sfx/correct", 6, bright_ding},
      {"Music/Sfx/wrong", 8, soft_buzz},
      {"Music/Sfx/win", 5, win_melody},
      {"Music/Sfx/star", 7, sparkle},
      {"Music/Sfx/scratch", 10, scratch_rustle},
  };
  return sounds;
}

// Draws afresh on every call and keeps nothing. The table's figure is subtracted, so an entry of 8
// is finished 8 dB under speech_level_db.
Pcm make_interface_sound(const InterfaceSound& sound) {
  return finish_clip(sound.draw(), speech_level_db - sound.below_voice_db);
}

}  // namespace content
