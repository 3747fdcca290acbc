// The content's Ogg Vorbis clips: the length the game reads from a file's pages is what libsndfile decodes,
// and a clip whose samples overshoot full scale plays clipped, never wrapped around.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/resources.h"
#include "engine/sound_info.h"
#include "engine/support/temp_folder.h"
#include "platform/sdl/sound_file.h"

namespace {

// Encodes `frames` of `wave` (one value per frame, the same on every channel) as Ogg Vorbis.
void writeVorbis(const std::string& file, int channels, int rate, int frames, double (*wave)(double)) {
  // For writing, libsndfile takes the channels, rate and format from this struct, so all three are
  // set before the open.
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  // A failed open has no handle, so the reason is asked for with null. The assertion leaves just
  // this helper: the calling test runs on and fails at its own checks.
  ASSERT_TRUE(out) << sf_strerror(nullptr);
  std::vector<float> samples;
  // Samples are interleaved, one value for each channel of a frame before the next frame: 13000
  // stereo frames make 26000 floats.
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<float>(wave(static_cast<double>(i) / rate)));
  // This call counts in frames, not in single values, both in its argument and in its result.
  EXPECT_EQ(sf_writef_float(out, samples.data(), frames), frames);
  // Closing writes out the end of the stream, and with it the last page that the length is read
  // from.
  sf_close(out);
}

double tone(double t) { return 0.5 * std::sin(2 * std::numbers::pi * 440 * t); }
// A full-scale square wave: its encoded samples ring beyond full scale at every edge.
double square(double t) { return std::fmod(t * 200, 1.0) < 0.5 ? 1.0 : -1.0; }

TEST(OggClip, TheLengthFromThePagesIsWhatTheFileDecodesTo) {
  struct Case {
    int channels, rate, frames;
  };
  TempFolder folder;
  // The lengths run from 100 frames, under 5 ms, to 200000 frames at 8000 Hz, which is 25 seconds
  // and fills many pages.
  for (const Case& c : {Case{1, 22050, 22050}, Case{2, 44100, 13000}, Case{1, 22050, 100}, Case{1, 8000, 200000}}) {
    SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.frames) + " frames");
    const std::string file = folder.file("clip.ogg");
    writeVorbis(file, c.channels, c.rate, c.frames, tone);
    engine::AudioClip clip;
    ASSERT_TRUE(engine::readSoundInfo(file, clip));
    std::string error;
    const auto pcm = sdl::decodeSoundFile(file, error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(clip.channels, c.channels);
    EXPECT_EQ(clip.frequency, c.rate);
    EXPECT_EQ(clip.samples, c.frames);
    // The clip counts frames, while the decoded vector counts values over all channels: 13000
    // against 26000 in the stereo case.
    EXPECT_EQ(pcm->samples.size(), static_cast<size_t>(c.frames * c.channels));
    EXPECT_FLOAT_EQ(clip.length, static_cast<float>(c.frames) / c.rate);
  }
}

TEST(OggClip, TheLastPageIsFoundFarFromTheEndOfTheFile) {
  TempFolder folder;
  const std::string file = folder.file("clip.ogg");
  writeVorbis(file, 1, 22050, 22050, tone);
  // The search for the last page has to go back past 20000 bytes of filler. The temporary stream
  // closes at the end of the statement, so the bytes are in the file before it is read.
  std::ofstream(file, std::ios::binary | std::ios::app) << std::string(20000, 'x');  // not a page
  engine::AudioClip clip;
  ASSERT_TRUE(engine::readOggVorbisInfo(file, clip));
  EXPECT_EQ(clip.samples, 22050);
}

TEST(OggClip, AFileThatIsNotWholeOggVorbisIsRefused) {
  TempFolder folder;
  const std::string whole = folder.file("whole.ogg");
  writeVorbis(whole, 1, 22050, 22050, tone);
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // In a Vorbis file the first page has a 28-byte header, then a type byte, then the six letters
  // "vorbis" at offsets 29 to 34. Swapping them for six others keeps all the offsets, and 40 bytes
  // end inside that page's packet. The last case replaces the four-letter mark that opens an Ogg
  // page.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"cut in its first page", bytes.substr(0, 40)},
      {"not Vorbis", bytes.substr(0, 29) + "opus!!" + bytes.substr(35)},
      {"not Ogg", "RIFX" + bytes.substr(4)},
  };
  for (const auto& [name, content] : cases) {
    const std::string file = folder.file("bad.ogg");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    engine::AudioClip clip;
    EXPECT_FALSE(engine::readSoundInfo(file, clip)) << name;
  }
}

TEST(OggClip, SamplesBeyondFullScalePlayClippedNotWrapped) {
  TempFolder folder;
  const std::string file = folder.file("square.ogg");
  writeVorbis(file, 1, 22050, 22050, square);
  std::string error;
  const auto pcm = sdl::decodeSoundFile(file, error);
  ASSERT_TRUE(pcm) << error;
  int flipped = 0, full = 0;
  // Away from the edges the decoded sample keeps the square's sign; wrapped around it would not.
  for (size_t i = 0; i < pcm->samples.size(); ++i) {
    const double t = static_cast<double>(i) / 22050, phase = std::fmod(t * 200, 1.0);
    // One period is 110.25 samples. Phases from 0.10 to 0.40 and from 0.60 to 0.90 are kept:
    // sample 28 has phase 0.254 and is checked as high, sample 0 has phase 0 and is skipped.
    if (std::abs(phase - 0.25) > 0.15 && std::abs(phase - 0.75) > 0.15) continue;
    const bool high = phase < 0.5;
    flipped += high ? pcm->samples[i] < 0 : pcm->samples[i] > 0;
    // Both ends of the 16-bit range count, 32767 and -32768.
    full += std::abs(pcm->samples[i]) >= 32767;
  }
  // The two counts belong together: no flipped sample proves little unless some samples did reach
  // the limit.
  EXPECT_EQ(flipped, 0);
  EXPECT_GT(full, 0) << "the square wave should reach full scale somewhere";
}

TEST(OggClip, AClipIsFoundAsOggBeforeWav) {
  TempFolder folder;
  std::filesystem::create_directories(folder.file("content/Music"));
  writeVorbis(folder.file("content/Music/Б.ogg"), 1, 22050, 11025, tone);
  // This text is no sound, so the half second below, 11025 / 22050, has to come from the Ogg file.
  std::ofstream(folder.file("content/Music/Б.wav")) << "an older clip";
  engine::Resources resources(folder.file("content"));
  const auto clip = resources.LoadClip("Music/Б");
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->missing);
  EXPECT_EQ(clip->file, folder.file("content/Music/Б.ogg"));
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
}

}  // namespace
