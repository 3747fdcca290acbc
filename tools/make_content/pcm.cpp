/*
 * Converts between mono float samples and audio files. Writing builds the whole WAV in memory,
 * header first, and hands it to write_file in one piece; reading goes through libsndfile and
 * averages the channels. Numbers are put out low byte first, as RIFF requires, whatever the byte
 * order of the host.
 */
#include "pcm.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content_error.h"
#include "files.h"

namespace content {

namespace {

void put_u32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void put_u16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

// Clamping comes first because a value beyond full scale would not fit 16 bits. 1.0 becomes 32767
// and -1.0 becomes -32767, so -32768 does not occur.
std::int16_t to_int16(float sample) {
  const float clamped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::string wav_bytes(const Pcm& pcm) {
  const auto data_size = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::string out;
  out.reserve(44 + data_size);
  out += "RIFF";
  // The RIFF size leaves out the tag and the size field itself: 44 - 8 = 36 header bytes, plus the
  // samples.
  put_u32(out, 36 + data_size);
  out += "WAVEfmt ";
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, static_cast<std::uint32_t>(pcm.rate));
  put_u32(out, static_cast<std::uint32_t>(pcm.rate * 2));
  put_u16(out, 2);   // bytes per frame
  put_u16(out, 16);  // bits per sample
  out += "data";
  put_u32(out, data_size);
  for (float sample : pcm.samples) put_u16(out, static_cast<std::uint16_t>(to_int16(sample)));
  return out;
}

}  // namespace

void write_wav(const std::filesystem::path& path, const Pcm& pcm) { write_file(path, wav_bytes(pcm)); }

Pcm read_wav(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) throw ContentError(path.string() + ": cannot read audio (" + sf_strerror(nullptr) + ")");
  std::vector<float> frames(static_cast<size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
  sf_close(file);

  Pcm pcm;
  pcm.rate = info.samplerate;
  // Decoding can stop before the promised number of frames, so the length follows what was really
  // read.
  pcm.samples.resize(static_cast<size_t>(read));
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < info.channels; ++c) sum += frames[i * info.channels + c];
    // The average, unlike the sum, keeps two full-scale channels within [-1, 1].
    pcm.samples[i] = sum / info.channels;
  }
  return pcm;
}

}  // namespace content
