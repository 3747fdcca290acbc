/*
 * Plays small generated sounds through the OpenAL device on a silent driver and checks the result
 * by asking OpenAL itself. The fixture opens a device for each of its tests, writes WAV files to a
 * temporary folder and gathers the debug log, so that an empty log shows nothing was reported.
 * Tests give orders by voice number, look up the source that serves the voice, and query that
 * source; source 0 means the voice holds none. One test lets an engine world drive the device
 * instead, and the last one tries to open a device where no driver exists.
 */
#include "platform/sdl/openal_device.h"

#include <AL/alext.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <set>
#include <thread>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/support/temp_folder.h"
#include "engine/world.h"

namespace sdl {
namespace {

using engine::AudioClip;
using engine::VoiceId;

// A 16-bit PCM WAV of a quiet 440 Hz tone.
void writeWav(const std::string& file, int channels, int rate, int frames) {
  std::ofstream out(file, std::ios::binary);
  // WAV numbers are little-endian, so the lowest byte goes first: 8000 is 0x1F40 and is written in
  // four bytes as 40 1F 00 00.
  auto put = [&out](uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>(value >> (8 * b) & 0xff));
  };
  uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  out << "RIFF";
  // The size leaves out the first 8 bytes of the file. The 36 are "WAVE" (4), the format chunk
  // with its header (8 + 16) and the data chunk's header (8).
  put(36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(rate, 4);
  // Bytes per second, then bytes per frame: stereo at 22050 Hz gives 88200 and 4.
  put(rate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  out << "data";
  put(dataBytes, 4);
  for (int i = 0; i < frames * channels; ++i) {
    // The integer division gives all channels of a frame the same time: with two channels, values
    // 4 and 5 both belong to frame 2.
    double t = static_cast<double>(i / channels) / rate;
    // Going through int16_t keeps the bits of negative samples; converting a negative double
    // straight to an unsigned type is undefined.
    put(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(2 * std::numbers::pi * 440 * t))), 2);
  }
}

// The device is opened in SetUp, where a failed assertion keeps the test body from running. The
// log is declared before the device and so outlives it.
class OpenAlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver has to be chosen before the device is opened below.
    setenv("ALSOFT_DRIVERS", "null", 1);  // silent, and the same on every machine
    engine::setDebugLogSink([this](const std::string& line) { log.push_back(line); });
    std::string error;
    owned = openAudioDevice(error);
    ASSERT_TRUE(owned) << error;
    // A plain pointer to the object that `owned` holds, needed for sourceOf. It stays valid when
    // ownership moves on, for as long as the new owner keeps the device.
    device = dynamic_cast<OpenAlDevice*>(owned.get());
    ASSERT_TRUE(device);
    // Four seconds, long enough for a voice to be still playing when a test looks at it.
    tone = clipFor("tone.wav", 1, 8000, 4 * 8000);
  }
  // The sink captures the fixture, so it is removed before the fixture is destroyed.
  void TearDown() override { engine::setDebugLogSink(nullptr); }

  AudioClip clipFor(const std::string& name, int channels, int rate, int frames) {
    AudioClip clip;
    clip.path = name;
    clip.file = folder.file(name);
    writeWav(clip.file, channels, rate, frames);
    EXPECT_TRUE(engine::readWavInfo(clip.file, clip)) << clip.file;
    return clip;
  }
  ALint intOf(VoiceId voice, ALenum param) const {
    // A failed query leaves the value untouched, so a voice without a source reads as -1, which is
    // no source state.
    ALint value = -1;
    alGetSourcei(device->sourceOf(voice), param, &value);
    return value;
  }
  float floatOf(VoiceId voice, ALenum param) const {
    float value = -1;
    alGetSourcef(device->sourceOf(voice), param, &value);
    return value;
  }
  std::string resamplerOf(VoiceId voice) const {
    // The function belongs to an extension and is looked up at run time. Without it the name is
    // empty and the comparison in the test fails.
    auto name = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
    return name ? name(AL_RESAMPLER_NAME_SOFT, intOf(voice, AL_SOURCE_RESAMPLER_SOFT)) : "";
  }
  void start(VoiceId voice, const AudioClip& clip, bool loop = false) {
    device->start(voice, clip, 0, 1, 1, loop);
  }

  TempFolder folder;
  std::vector<std::string> log;
  std::unique_ptr<engine::AudioDevice> owned;
  OpenAlDevice* device = nullptr;
  AudioClip tone;
};

TEST_F(OpenAlDeviceTest, StartPlaysTheVoiceWithItsPitchGainAndLoop) {
  struct Case {
    float pitch, gain;
    bool loop;
    float alPitch;
  };
  // `alPitch` is what the source should hold: the pitch asked for, except that -1 becomes 0. Even
  // at 0 the source counts as playing.
  const std::vector<Case> cases = {
      {1, 1, false, 1},
      {1.5f, 0.5f, true, 1.5f},
      {3.2f, 0.2f, false, 3.2f},  // a long stroke raises the click's pitch without a cap
      {-1, 1, false, 0},
  };
  VoiceId voice = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch));
    device->start(++voice, tone, 0, c.pitch, c.gain, c.loop);
    ASSERT_NE(device->sourceOf(voice), 0u);
    EXPECT_EQ(intOf(voice, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_FLOAT_EQ(floatOf(voice, AL_PITCH), c.alPitch);
    EXPECT_FLOAT_EQ(floatOf(voice, AL_GAIN), c.gain);
    EXPECT_EQ(intOf(voice, AL_LOOPING), c.loop ? AL_TRUE : AL_FALSE);
    // A source placed relative to the listener sounds the same wherever the listener is.
    EXPECT_EQ(intOf(voice, AL_SOURCE_RELATIVE), AL_TRUE);
    EXPECT_EQ(resamplerOf(voice), "23rd order Sinc");
  }
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(OpenAlDeviceTest, StartBeginsAtTheOffset) {
  device->start(1, tone, 2.5f, 1, 1, false);
  // The mixer may move on between the start and the query, so the offset is checked against a
  // range of half a second.
  EXPECT_GE(floatOf(1, AL_SEC_OFFSET), 2.5f);
  EXPECT_LT(floatOf(1, AL_SEC_OFFSET), 3.0f);
}

TEST_F(OpenAlDeviceTest, UpdateChangesAPlayingVoice) {
  start(1, tone);
  device->update(1, 0.5f, 0.3f, true);
  EXPECT_FLOAT_EQ(floatOf(1, AL_PITCH), 0.5f);
  EXPECT_FLOAT_EQ(floatOf(1, AL_GAIN), 0.3f);
  EXPECT_EQ(intOf(1, AL_LOOPING), AL_TRUE);
  EXPECT_EQ(intOf(1, AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(OpenAlDeviceTest, PauseHoldsAndResumesButNeverRestartsAnEndedSound) {
  start(1, tone);
  device->pause(1, true);
  // Pauses do not add up: after two of them a single resume has to be enough.
  device->pause(1, true);
  EXPECT_EQ(intOf(1, AL_SOURCE_STATE), AL_PAUSED);
  device->pause(1, false);
  EXPECT_EQ(intOf(1, AL_SOURCE_STATE), AL_PLAYING);

  alSourceStop(device->sourceOf(1));  // the clip ran out before the engine's clock said so
  device->pause(1, true);
  // In OpenAL, playing a stopped source starts it from the beginning, so a resume must leave this
  // one alone.
  device->pause(1, false);
  EXPECT_EQ(intOf(1, AL_SOURCE_STATE), AL_STOPPED);
  EXPECT_EQ(log, std::vector<std::string>{});
}

// A still window lets the device rest; the next sound wakes it. The mixer runs on its own thread: the test
// waits for the played position to move.
TEST_F(OpenAlDeviceTest, ASoundAfterARestPlays) {
  start(1, tone);
  device->stop(1);
  device->rest();
  device->rest();
  start(2, tone);
  EXPECT_EQ(intOf(2, AL_SOURCE_STATE), AL_PLAYING);
  // The playing state alone does not show that the mixer runs, so the position has to move. The
  // wait ends as soon as it does, or after about 200 × 10 ms = 2 seconds.
  for (int i = 0; i < 200 && floatOf(2, AL_SEC_OFFSET) <= 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(floatOf(2, AL_SEC_OFFSET), 0);
}

TEST_F(OpenAlDeviceTest, StopSilencesTheVoiceAndFreesItsSource) {
  start(1, tone, true);
  // Kept now, because after the stop the voice no longer leads to its source.
  ALuint source = device->sourceOf(1);
  device->stop(1);
  EXPECT_EQ(device->sourceOf(1), 0u);
  // Neither starting value is the expected one, so a failed query cannot pass. Buffer 0 means that
  // the source holds no buffer.
  ALint state = 0, buffer = -1;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  alGetSourcei(source, AL_BUFFER, &buffer);
  EXPECT_EQ(state, AL_STOPPED);
  EXPECT_EQ(buffer, 0);

  // Orders for a voice already stopped, or for voice 7, which was not started, are ignored without
  // a log line.
  device->stop(1);
  device->pause(7, true);
  device->update(7, 2, 1, true);
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(OpenAlDeviceTest, BufferHoldsTheSamplesOfTheFile) {
  struct Case {
    int channels, rate, frames;
  };
  const std::vector<Case> cases = {{1, 8000, 4000}, {2, 22050, 11025}, {1, 44100, 300}};
  VoiceId voice = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate));
    ++voice;
    // Each case needs a file name of its own: a file is decoded once, so a reused name could give
    // the samples of the case before.
    start(voice, clipFor("clip" + std::to_string(voice) + ".wav", c.channels, c.rate, c.frames));
    ALint buffer = intOf(voice, AL_BUFFER), channels = 0, bits = 0, rate = 0, size = 0;
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    alGetBufferi(buffer, AL_BITS, &bits);
    alGetBufferi(buffer, AL_FREQUENCY, &rate);
    alGetBufferi(buffer, AL_SIZE, &size);
    EXPECT_EQ(channels, c.channels);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(rate, c.rate);
    // Two bytes a sample: 11025 stereo frames make 44100 bytes.
    EXPECT_EQ(size, c.frames * c.channels * 2);
  }
}

TEST_F(OpenAlDeviceTest, AFileIsDecodedOnceForManyStarts) {
  for (VoiceId voice = 1; voice <= 5; ++voice) start(voice, tone);
  // With the sound gone from the disk, the sixth start can play only from what the first five left
  // in memory.
  std::ofstream(tone.file, std::ios::trunc) << "no longer a sound";
  start(6, tone);

  std::set<ALint> buffers;
  for (VoiceId voice = 1; voice <= 6; ++voice) buffers.insert(intOf(voice, AL_BUFFER));
  EXPECT_EQ(buffers.size(), 1u);
  // Without this check, six voices that all lack a buffer would also make a set of one.
  EXPECT_NE(*buffers.begin(), 0);
  EXPECT_EQ(intOf(6, AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_EQ(log, std::vector<std::string>{});
}

// Three sounds of 7/16 of the bound each: the third lets the longest unplayed one go, never one that a
// source holds, and a sound let go plays again when asked for.
TEST_F(OpenAlDeviceTest, TheBuffersKeptAreBoundedAndNoneAPlayingSoundHolds) {
  // Half the bound in bytes is the bound in 16-bit samples, and 7/16 of that is one file. Two
  // files take 14/16 and fit, three take 21/16 and do not.
  constexpr int kFrames = static_cast<int>(OpenAlDevice::kKeptBytes / 2 / 16 * 7);  // mono 16-bit
  static_assert(3 * size_t{kFrames} * 2 > OpenAlDevice::kKeptBytes && 2 * size_t{kFrames} * 2 <= OpenAlDevice::kKeptBytes);
  AudioClip song = clipFor("song.wav", 1, 44100, kFrames), rain = clipFor("rain.wav", 1, 44100, kFrames),
            wind = clipFor("wind.wav", 1, 44100, kFrames);
  start(1, song, true);
  auto songBuffer = static_cast<ALuint>(intOf(1, AL_BUFFER));
  start(2, rain);
  auto rainBuffer = static_cast<ALuint>(intOf(2, AL_BUFFER));
  // The rain is stopped before the wind starts, which makes it the one buffer that no source
  // holds.
  device->stop(2);
  start(3, wind);
  EXPECT_TRUE(alIsBuffer(songBuffer)) << "the looping song is playing";
  EXPECT_EQ(intOf(1, AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_FALSE(alIsBuffer(rainBuffer)) << "the rain, stopped, was let go";
  EXPECT_EQ(intOf(3, AL_SOURCE_STATE), AL_PLAYING);
  start(4, rain);
  EXPECT_EQ(intOf(4, AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_NE(intOf(4, AL_BUFFER), 0);
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(OpenAlDeviceTest, MoreVoicesThanThePoolHoldsKeepTheNewestAndTheLooping) {
  const VoiceId last = OpenAlDevice::kPoolSize + 10;
  // The looping voice is the oldest, so it would be the first to go if age alone decided.
  start(1, tone, true);
  for (VoiceId voice = 2; voice <= last; ++voice) {
    start(voice, tone);
    ASSERT_EQ(intOf(voice, AL_SOURCE_STATE), AL_PLAYING) << "voice " << voice;
  }
  EXPECT_EQ(intOf(1, AL_SOURCE_STATE), AL_PLAYING);
  // The pool ends up with voice 1 and the newest kPoolSize - 1 voices. The limit works out to 11
  // for any pool size: voices 2 to 11 have lost their sources, and those from 12 on keep theirs.
  for (VoiceId voice = 2; voice <= last; ++voice)
    EXPECT_EQ(device->sourceOf(voice) != 0, voice > last - OpenAlDevice::kPoolSize + 1) << "voice " << voice;

  // A voice that lost its source must not reach the one that plays there now.
  device->update(2, 3, 0, true);
  device->pause(2, true);
  device->stop(2);
  for (VoiceId voice = last - 5; voice <= last; ++voice) {
    EXPECT_FLOAT_EQ(floatOf(voice, AL_PITCH), 1);
    EXPECT_EQ(intOf(voice, AL_SOURCE_STATE), AL_PLAYING);
  }
  EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(OpenAlDeviceTest, AnEndedSoundGivesUpItsSourceBeforeAPlayingOne) {
  for (VoiceId voice = 1; voice <= OpenAlDevice::kPoolSize; ++voice) start(voice, tone);
  // Voice 10 is neither the oldest nor the newest, so a choice by age would not pick it. Its
  // source is stopped directly through OpenAL, without telling the device.
  ALuint ended = device->sourceOf(10);
  alSourceStop(ended);
  start(100, tone);
  EXPECT_EQ(device->sourceOf(100), ended);
  EXPECT_EQ(device->sourceOf(10), 0u);
  EXPECT_NE(device->sourceOf(1), 0u);
}

TEST_F(OpenAlDeviceTest, ABadFileIsReportedOnceAndNotPlayed) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> write;
  };
  // The cut file gives its length of 16 because the literal contains zero bytes, where a plain C
  // string would end; it stops right after the format chunk's name. The six-channel file is a
  // well-formed WAV, yet it has to be refused too.
  const std::vector<Case> cases = {
      {"text.wav", [](const std::string& f) { std::ofstream(f) << "not a sound at all"; }},
      {"empty.wav", [](const std::string& f) { std::ofstream{f}; }},
      {"cut.wav",
       [](const std::string& f) { std::ofstream(f) << std::string("RIFF\x24\0\0\0WAVEfmt ", 16); }},
      {"absent.wav", [](const std::string&) {}},
      {"six.wav", [](const std::string& f) { writeWav(f, 6, 8000, 800); }},
  };
  VoiceId voice = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clip is filled in by hand, since clipFor would write a good tone and expect it to be
    // readable.
    AudioClip clip;
    clip.path = c.name;
    clip.file = folder.file(c.name);
    c.write(clip.file);
    log.clear();
    start(++voice, clip);
    // The second start must fail as quietly as it can: two starts, no source, and one log line for
    // both.
    start(++voice, clip);
    EXPECT_EQ(device->sourceOf(voice - 1), 0u);
    EXPECT_EQ(device->sourceOf(voice), 0u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(clip.file), std::string::npos) << log[0];
  }
  // The failures before it must not keep a good clip from playing.
  start(++voice, tone);
  EXPECT_EQ(intOf(voice, AL_SOURCE_STATE), AL_PLAYING);
}

// The engine decides when a voice ends (a clip of length L at pitch p lasts L / p); the device follows.
TEST_F(OpenAlDeviceTest, FollowsTheEngineModelOfASource) {
  std::filesystem::create_directories(folder.path() / "Music");
  writeWav(folder.file("Music/tone.wav"), 1, 8000, 4 * 8000);
  engine::World world({.contentRoot = folder.path().string()});
  // The world now owns the device; `device` still points to it, so its sources can be queried
  // below.
  world.audio().setDevice(std::move(owned));
  auto& source = world.CreateObject("audio_src").AddComponent<engine::AudioSource>();
  source.clip = world.resources().LoadClip("Music/tone");
  source.setPitch(2);
  source.Play();
  VoiceId voice = world.audio().voices().back().id;
  EXPECT_EQ(intOf(voice, AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_FLOAT_EQ(floatOf(voice, AL_PITCH), 2);

  source.Pause();
  EXPECT_EQ(intOf(voice, AL_SOURCE_STATE), AL_PAUSED);
  source.UnPause();
  // Four seconds at pitch 2 last 2 seconds. After 19 steps of 0.1 the engine's clock is at about
  // 1.9 and the voice still has its source; the step of 0.2 takes it to 2.1 and ends it. The
  // margins keep rounding from mattering.
  for (int frame = 0; frame < 19; ++frame) world.step(0.1f);
  EXPECT_NE(device->sourceOf(voice), 0u);
  world.step(0.2f);
  EXPECT_EQ(device->sourceOf(voice), 0u);
}

TEST(OpenAlDeviceOpenTest, WithoutASoundDeviceGivesNullAndTheReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, where OpenAL reads the drivers anew
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  // The block runs in the child process. Exit code 0 stands for a null device, and the brackets
  // with both anchors make the pattern match the whole of the error output, not a part of it.
  EXPECT_EXIT(
      {
        std::string error;
        auto device = openAudioDevice(error);
        std::cerr << "[" << error << "]";
        std::exit(device ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "^\\[no sound card or sound server was found\\]$");
  // Puts the silent driver back for whatever runs later in this process.
  setenv("ALSOFT_DRIVERS", "null", 1);
}

}  // namespace
}  // namespace sdl
