/*
 * Reads audio files into mono float clips and writes clips in a chosen encoding through
 * libsndfile. write_sound() brings the clip to a rate the encoding takes, encodes it to a
 * temporary file, decodes that file again to measure its peak, and renames it into place once the
 * peak is acceptable or the attempts run out. read_wav() serves both outside callers and this
 * check. Failures surface as ContentError.
 */
#include "pcm.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content_error.h"
#include "files.h"

namespace content {

namespace {

// The rates must be in ascending order, and an empty list means any rate will do. With the Opus
// rates, 22050 becomes 24000, 44100 becomes 48000, and 96000 drops to 48000.
int nearest_rate(int rate, const std::vector<int>& rates) {
  if (rates.empty()) return rate;
  // The lowest rate at or above the clip's keeps all it holds; above them all, the highest.
  for (int r : rates)
    if (r >= rate) return r;
  return rates.back();
}

Pcm resampled(const Pcm& pcm, int rate) {
  if (rate == pcm.rate || pcm.samples.empty()) return pcm;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_F32SYS, 1, pcm.rate, AUDIO_F32SYS, 1, rate), SDL_FreeAudioStream);
  if (!stream) throw ContentError(std::string("cannot resample a clip: ") + SDL_GetError());
  const int bytes = static_cast<int>(pcm.samples.size() * sizeof(float));
  // The flush tells the stream that no more input follows; without it the resampler holds back the
  // end of the clip.
  if (SDL_AudioStreamPut(stream.get(), pcm.samples.data(), bytes) != 0 || SDL_AudioStreamFlush(stream.get()) != 0)
    throw ContentError(std::string("cannot resample a clip: ") + SDL_GetError());
  Pcm out;
  out.rate = rate;
  // SDL counts in bytes, so sizes are divided by the sample size here and again after the read.
  out.samples.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
  const int got = SDL_AudioStreamGet(stream.get(), out.samples.data(),
                                     static_cast<int>(out.samples.size() * sizeof(float)));
  out.samples.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float));
  return out;
}

// A negative value means the setting does not apply to this format, and the encoder is left at its
// default.
void set_command(SNDFILE* file, int command, double value) {
  if (value >= 0 && !sf_command(file, command, &value, sizeof value))
    throw ContentError(std::string("the encoder refuses its setting (") + sf_strerror(file) + ")");
}

// Writes to `file`, but errors mention `named`, the final path, because the temporary name would
// mean little to the reader.
void encode(const std::filesystem::path& file, const Pcm& clip, const SoundEncoding& encoding,
            const std::filesystem::path& named) {
  SF_INFO info{};
  info.samplerate = clip.rate;
  info.channels = 1;
  info.format = encoding.format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) throw ContentError(named.string() + ": cannot write " + encoding.name + " (" + sf_strerror(nullptr) + ")");
  try {
    set_command(out, SFC_SET_VBR_ENCODING_QUALITY, encoding.quality);
    set_command(out, SFC_SET_COMPRESSION_LEVEL, encoding.compression);
  } catch (const ContentError& error) {
    // The handle has no owner object, so it must be closed here before the error leaves.
    sf_close(out);
    throw ContentError(named.string() + ": " + error.what());
  }
  const auto frames = static_cast<sf_count_t>(clip.samples.size());
  const bool written = sf_writef_float(out, clip.samples.data(), frames) == frames;
  // Taken before closing, since the handle is gone afterwards. sf_close stands first in the
  // condition below so that it runs even after a short write.
  const std::string reason = sf_strerror(out);
  if (sf_close(out) != 0 || !written)
    throw ContentError(named.string() + ": cannot write " + encoding.name + " (" + reason + ")");
}

// Gives 0 for an empty clip, which passes the ceiling test in write_sound and so never reaches the
// division by the peak.
float peak_of(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace

// Ogg Vorbis decodes a clip in well under a millisecond, so a tap's clip is decoded in the frame that
// plays it (Opus, smaller still, takes five times as long). The quality setting matters less than the
// codebooks, some 4 KB in every file and the same in all, which the package's compression folds away.
// See tools/bench_clip_formats.
const SoundEncoding& clip_encoding() {
  static const SoundEncoding encoding{"Ogg Vorbis q0.1", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.1};
  return encoding;
}

// Settings after the format are quality, compression and permitted rates; -1 skips the quality so
// that only compression is set. Opus accepts just the five rates listed, hence the resampling.
std::vector<SoundEncoding> candidate_encodings() {
  const std::vector<int> opus_rates{8000, 12000, 16000, 24000, 48000};
  return {
      {"WAV 16-bit", ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
      {"FLAC 16-bit", ".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, -1, 1.0},
      {"Ogg Vorbis q0.0", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.0},
      clip_encoding(),
      {"Ogg Vorbis q0.2", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.2},
      {"Ogg Vorbis q0.4", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.4},
      {"Ogg Opus 24 kbit/s", ".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, -1, 0.95, opus_rates},
      {"Ogg Opus 37 kbit/s", ".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, -1, 0.9, opus_rates},
  };
}

void write_sound(const std::filesystem::path& path, const Pcm& pcm, const SoundEncoding& encoding) {
  Pcm clip = resampled(pcm, nearest_rate(pcm.rate, encoding.rates));
  // A lossy codec's samples overshoot the clip's own peak a little; a clip that would decode beyond full
  // scale is turned down and encoded again.
  constexpr float ceiling = 0.99f;
  // Up to four encodings are made. The fourth is kept whatever its peak, so the loop always ends.
  for (int attempt = 0;; ++attempt) {
    const std::filesystem::path temporary = prepare_temporary(path);
    float peak = 0;
    try {
      encode(temporary, clip, encoding, path);
      peak = peak_of(read_wav(temporary).samples);
    } catch (const ContentError&) {
      // A failed removal is ignored so that the original error is the one reported.
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw;
    }
    if (peak <= ceiling || attempt == 3) {
      commit_temporary(temporary, path);
      return;
    }
    // Aims 2% under the ceiling, as the next encoding may overshoot again. A decoded peak of 1.10
    // scales the samples by 0.9702 / 1.10 = 0.882. The scaling builds on earlier rounds; the
    // caller's clip is untouched.
    for (float& s : clip.samples) s *= ceiling * 0.98f / peak;
  }
}

// Takes any format libsndfile recognises, not just WAV: write_sound reads its Ogg and FLAC output
// back through it. Several channels are averaged into one.
Pcm read_wav(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) throw ContentError(path.string() + ": cannot read audio (" + sf_strerror(nullptr) + ")");
  std::vector<float> frames(static_cast<size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);

  Pcm pcm;
  pcm.rate = info.samplerate;
  // Sized by the frames actually read, which may be fewer than the header announces.
  pcm.samples.resize(static_cast<size_t>(read));
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < info.channels; ++c) sum += frames[i * info.channels + c];
    pcm.samples[i] = sum / info.channels;
  }
  return pcm;
}

}  // namespace content
