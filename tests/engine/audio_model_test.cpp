/*
 * Checks the engine's model of playing sound by stepping a World's clock and looking at its list
 * of voices, mostly with no sound device at all. A source has its own clip, started by Play, and
 * may have one-shots over it, while playFree starts a voice that belongs to no source. Time passes
 * only through world.step, so the tests can name the frame at which a clip ends. The last two
 * tests set small AudioDevice classes to see what the model tells a device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "support/audio_clip.h"

namespace engine {
namespace {

// Collects the world's sound events and owns one source. The member order matters: source is made
// from world in its initialiser, so world has to be declared first.
class AudioModelTest : public testing::Test {
 protected:
  AudioModelTest() {
    world.setEventSink([this](const nlohmann::json& e) {
      if (e["ev"] == "sound") sounds.push_back(e);
    });
  }
  void seconds(float s, float dt = 0.01f) {
    // The quotient of two floats can fall just below a whole number, and cutting it off would lose
    // a frame, hence the rounding.
    for (int frames = static_cast<int>(std::lround(s / dt)); frames > 0; --frames) world.step(dt);
  }
  size_t voicesOf(const AudioSource& s) {
    auto& v = world.audio().voices();
    return std::count_if(v.begin(), v.end(), [&](auto& voice) { return voice.source == &s; });
  }

  // The content folder does not exist, so clips loaded through the world's resources come back
  // missing. Tests that need a playable clip make one with clipOf.
  World world{WorldOptions{"/nonexistent-content", 1}};
  std::vector<nlohmann::json> sounds;
  AudioSource& source = world.CreateObject("soundman").AddComponent<AudioSource>();
};

TEST_F(AudioModelTest, AClipPlaysItsLengthDividedByThePitch) {
  struct Case {
    float length, pitch, dt;
    // Length divided by pitch and dt, rounded up to a whole frame: 2 s at pitch 1.1 last about
    // 1.818 s, which is 182 frames of 0.01 s. Where the division comes out even, rounding errors
    // summed over the frames must not cost an extra one.
    int frames;  // frames of dt until it has ended
  };
  const std::vector<Case> cases = {
      {1.0f, 1.0f, 0.01f, 100}, {1.0f, 2.0f, 0.01f, 50},     {0.5f, 0.5f, 0.01f, 100},
      {0.3f, 1.5f, 0.01f, 20},  {1.0f, 1.0f, 1.0f / 60, 60}, {0.6f, 1.2f, 1.0f / 60, 30},
      {2.0f, 1.1f, 0.01f, 182},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " dt " << c.dt);
    source.clip = clipOf(c.length);
    source.setPitch(c.pitch);
    source.Play();
    // Steps one frame fewer than the case names, so the clip must still play here and end on the
    // very next step.
    for (int i = 1; i < c.frames; ++i) world.step(c.dt);
    EXPECT_TRUE(source.isPlaying());
    world.step(c.dt);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(voicesOf(source), 0u);
  }
}

TEST_F(AudioModelTest, APitchChangeWhilePlayingChangesWhatIsLeft) {
  source.clip = clipOf(1);
  source.Play();
  seconds(0.5f);
  // Half a second of the clip is left, which at pitch 2 takes 0.25 s: it still plays after 24
  // frames and ends with the 25th.
  source.setPitch(2);
  seconds(0.24f);
  EXPECT_TRUE(source.isPlaying());
  seconds(0.01f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioModelTest, OneShotsOverlapFollowThePitchAndStopWithTheSource) {
  source.clip = clipOf(5);
  source.Play();
  source.PlayOneShot(clipOf(1, "Music/click"));
  source.PlayOneShot(clipOf(1, "Music/pop"));
  EXPECT_EQ(voicesOf(source), 3u);
  source.setPitch(2);
  // The new pitch reaches voices that already sound, one-shots included.
  for (auto& v : world.audio().voices()) EXPECT_EQ(v.pitch, 2.0f);
  // At pitch 2 the one-second clips are over after 0.5 s, while the source's own five-second clip
  // goes on.
  seconds(0.5f);
  EXPECT_EQ(voicesOf(source), 1u) << "the one-shots ended in half their length";

  source.PlayOneShot(clipOf(1, "Music/click"));
  source.Stop();
  EXPECT_EQ(voicesOf(source), 0u);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioModelTest, PlayingAgainStartsTheClipFromTheBeginning) {
  source.clip = clipOf(1);
  source.Play();
  seconds(0.5f);
  source.Play();
  // Playing again replaces the source's own voice; it does not lay a second one over it, as a
  // one-shot would.
  EXPECT_EQ(source.playTime(), 0);
  EXPECT_EQ(voicesOf(source), 1u);
}

TEST_F(AudioModelTest, PauseKeepsThePosition) {
  source.clip = clipOf(1);
  source.Play();
  seconds(0.3f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  float at = source.playTime();
  EXPECT_NEAR(at, 0.3f, 1e-4);
  // Time spent paused does not count. After 0.3 s of a one-second clip 0.7 s remain, used up below
  // as 0.69 and 0.01.
  seconds(2);
  EXPECT_EQ(source.playTime(), at);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  seconds(0.69f);
  EXPECT_TRUE(source.isPlaying());
  seconds(0.01f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioModelTest, ALoopingClipGoesOnUntilStopped) {
  source.clip = clipOf(0.5f);
  source.setLoop(true);
  source.Play();
  seconds(3.2f);
  EXPECT_TRUE(source.isPlaying());
  // 3.2 s are six full rounds of 0.5 s and 0.2 s of the seventh.
  EXPECT_NEAR(source.playTime(), 0.2f, 1e-3);
  // Turning the loop off lets the current round finish, which takes the remaining 0.3 s.
  source.setLoop(false);
  seconds(0.3f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioModelTest, AMissingClipIsSilentAndReportedWithItsPath) {
  source.clip = world.resources().LoadClip("Music/Щ0");
  ASSERT_TRUE(source.clip);
  EXPECT_TRUE(source.clip->missing);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  source.clip = nullptr;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  world.audio().playFree(world.resources().LoadClip("Music/fanfare"));
  // Three attempts, three events, though nothing sounds: a missing clip is reported with its path,
  // no clip with an empty path, and a free clip without a source.
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0]["how"], "play");
  EXPECT_EQ(sounds[0]["clip"], nullptr);
  EXPECT_EQ(sounds[0]["path"], "Music/Щ0");
  EXPECT_EQ(sounds[0]["source"], "soundman");
  EXPECT_EQ(sounds[1]["clip"], nullptr);
  EXPECT_EQ(sounds[1]["path"], "");
  EXPECT_EQ(sounds[2]["how"], "free");
  EXPECT_EQ(sounds[2]["path"], "Music/fanfare");
  EXPECT_EQ(sounds[2]["source"], nullptr);
  world.step(0.01f);
  EXPECT_TRUE(world.audio().voices().empty());
}

TEST_F(AudioModelTest, ShortVoicesBeyondTheCapCutOffTheOldest) {
  source.clip = clipOf(10);
  source.Play();
  const size_t extra = 8;
  // One-shots and free clips take turns, since both count towards the same cap.
  for (size_t i = 0; i < AudioSystem::kMaxShortVoices + extra; ++i) {
    if (i % 2)
      source.PlayOneShot(clipOf(5, "Music/s" + std::to_string(i)));
    else
      world.audio().playFree(clipOf(5, "Music/s" + std::to_string(i)));
  }
  auto& voices = world.audio().voices();
  // The one above the cap is the source's own clip, which is not counted among the short voices.
  ASSERT_EQ(voices.size(), AudioSystem::kMaxShortVoices + 1);
  EXPECT_TRUE(source.isPlaying()) << "the source's own clip is never cut";
  std::vector<std::string> kept;
  for (auto& v : voices)
    if (v.kind != AudioSystem::Kind::Play) kept.push_back(v.clip->path);
  // With eight too many, s0 to s7 are cut, so s8 is the oldest one left.
  EXPECT_EQ(kept.front(), "Music/s" + std::to_string(extra));
  EXPECT_EQ(kept.back(), "Music/s" + std::to_string(AudioSystem::kMaxShortVoices + extra - 1));
}

TEST_F(AudioModelTest, ASourceThatIsHiddenStopsAndCannotStart) {
  source.clip = clipOf(1);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // On a hidden object Play and PlayOneShot do nothing; no voice is made to wait for the object to
  // be shown.
  source.Play();
  source.PlayOneShot(clipOf(1));
  EXPECT_EQ(voicesOf(source), 0u);
}

// The window opens the sound device after its first frame: what sounds by then goes on there.
TEST_F(AudioModelTest, ADeviceSetLatePlaysWhatSoundsFromWhereItHasGot) {
  // Writes each call down as text, with the offset in hundredths of a second and the pitch in
  // tenths, rounded so that float noise does not spoil the comparison. The list lives outside
  // because the world takes ownership of the device.
  struct Recorder : AudioDevice {
    std::vector<std::string>* calls;
    explicit Recorder(std::vector<std::string>* c) : calls(c) {}
    void start(VoiceId, const AudioClip& clip, float offset, float pitch, float, bool loop) override {
      calls->push_back("start " + clip.path + " at " + std::to_string(std::lround(offset * 100)) + " pitch " +
                       std::to_string(std::lround(pitch * 10)) + (loop ? " loop" : ""));
    }
    void stop(VoiceId) override { calls->push_back("stop"); }
    void pause(VoiceId, bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
    void update(VoiceId, float, float, bool) override {}
  };
  source.clip = clipOf(2, "Music/Б");
  source.setPitch(2);
  source.setLoop(true);
  source.Play();
  auto& other = world.CreateObject("other").AddComponent<AudioSource>();
  other.clip = clipOf(3, "Music/В");
  other.Play();
  other.Pause();
  seconds(0.25f);
  std::vector<std::string> calls;
  world.audio().setDevice(std::make_unique<Recorder>(&calls));
  // 0.25 s at pitch 2 is 0.5 s into the clip, hence 50. The other source was paused before any
  // time passed, so it is started at 0 and paused straight after.
  EXPECT_EQ(calls, (std::vector<std::string>{"start Music/Б at 50 pitch 20 loop", "start Music/В at 0 pitch 10",
                                             "pause"}));
  // The device goes before the local list it writes to; the world outlives this function and could
  // otherwise still call it.
  world.audio().setDevice(nullptr);
}

// The player's volume settings: a gain by what the clip is, over the voice's own volume, also for what
// already sounds when the setting changes.
TEST_F(AudioModelTest, AGainByClipReachesTheDeviceAndFollowsAChangeAtOnce) {
  // Keeps the latest gain told for each voice. The checks take the first and last map entries as
  // the source's voice and the free one, which relies on later voices having larger ids.
  struct Gains : AudioDevice {
    std::map<VoiceId, float> gain;
    void start(VoiceId id, const AudioClip&, float, float, float g, bool) override { gain[id] = g; }
    void stop(VoiceId) override {}
    void pause(VoiceId, bool) override {}
    void update(VoiceId id, float, float g, bool) override { gain[id] = g; }
  };
  auto device = std::make_unique<Gains>();
  // The reference is taken before the pointer is moved into the world, and holds only until the
  // device is replaced.
  Gains& gains = *device;
  world.audio().setDevice(std::move(device));
  float speech = 0.5f, effects = 0.25f;
  world.audio().setGainOf([&](const AudioClip& c) { return c.path.rfind("Music/Sfx/", 0) == 0 ? effects : speech; });
  source.clip = clipOf(2, "Music/Б");
  source.setVolume(0.8f);
  source.Play();
  world.audio().playFree(clipOf(2, "Music/Sfx/click"));
  ASSERT_EQ(gains.gain.size(), 2u);
  // Speech gain 0.5 times the source's volume 0.8 is 0.4. The free clip has only the effects gain,
  // 0.25.
  EXPECT_FLOAT_EQ(gains.gain.begin()->second, 0.4f);
  EXPECT_FLOAT_EQ(gains.gain.rbegin()->second, 0.25f);
  speech = 1;
  effects = 0;
  // Setting the function again passes the new gains to sounding voices at once, with no step in
  // between. So does setVolume below: 0.5 times the speech gain of 1.
  world.audio().setGainOf([&](const AudioClip& c) { return c.path.rfind("Music/Sfx/", 0) == 0 ? effects : speech; });
  EXPECT_FLOAT_EQ(gains.gain.begin()->second, 0.8f);
  EXPECT_FLOAT_EQ(gains.gain.rbegin()->second, 0);
  source.setVolume(0.5f);
  EXPECT_FLOAT_EQ(gains.gain.begin()->second, 0.5f);
  world.audio().setDevice(nullptr);
}

}  // namespace
}  // namespace engine
