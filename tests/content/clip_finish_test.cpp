// Every clip of the content is finished alike: the spoken ones equally loud, the effects and music
// beneath them, and every one fading in and out instead of starting or stopping on a sound.
#include "clip_finish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "interface_sounds.h"

namespace {

namespace fs = std::filesystem;
using namespace content;

float peak_between(const Pcm& pcm, size_t begin, size_t end) {
  float peak = 0;
  for (size_t i = begin; i < end && i < pcm.samples.size(); ++i)
    peak = std::max(peak, std::abs(pcm.samples[i]));
  return peak;
}

// A tone of `seconds` at `amplitude`, with a burst of twice the amplitude in its middle.
Pcm tone_with_burst(double seconds, float amplitude) {
  Pcm pcm{22050, {}};
  const size_t n = pcm.index_at(seconds);
  for (size_t i = 0; i < n; ++i) {
    const float a = (i > n / 2 && i < n / 2 + 200) ? 2 * amplitude : amplitude;
    pcm.samples.push_back(a * static_cast<float>(std::sin(2 * std::numbers::pi * 220 * i / pcm.rate)));
  }
  return pcm;
}

TEST(FinishClip, BringsTheLevelToTheTargetHoldsThePeaksAndFadesTheEnds) {
  for (float amplitude : {0.01f, 0.3f, 0.9f}) {
    SCOPED_TRACE(amplitude);
    const Pcm finished = finish_clip(tone_with_burst(1.0, amplitude), -20);
    EXPECT_NEAR(median_level_db(finished), -20, 0.2);
    EXPECT_LE(peak_between(finished, 0, finished.samples.size()), std::pow(10.0, ceiling_dbfs / 20) + 1e-6);
    EXPECT_EQ(finished.samples.front(), 0.0f);
    EXPECT_LT(std::abs(finished.samples.back()), 1e-3);
  }
  // A level that would put the peaks over the ceiling: the limiter holds them, the rest keeps its level.
  const Pcm loud = finish_clip(tone_with_burst(1.0, 0.1f), -4);
  EXPECT_LE(peak_between(loud, 0, loud.samples.size()), std::pow(10.0, ceiling_dbfs / 20) + 1e-6);
  EXPECT_GT(median_level_db(loud), -8);
  EXPECT_EQ(finish_clip(Pcm{22050, std::vector<float>(100, 0.0f)}, -20).samples,
            std::vector<float>(100, 0.0f));
}

const fs::path built_content = BUKVA_CONTENT_DIR;

struct Clip {
  std::string resource;
  Pcm pcm;
};

std::vector<Clip> generated_clips() {
  std::vector<Clip> clips;
  for (const auto& entry : fs::recursive_directory_iterator(built_content))
    if (entry.path().extension() == clip_encoding().extension)
      clips.push_back(
          {fs::relative(entry.path(), built_content).replace_extension().string(), read_wav(entry.path())});
  return clips;
}

bool is_effect(const std::string& resource) {
  static const std::set<std::string> effects = [] {
    std::set<std::string> names;
    for (const auto& sound : interface_sounds()) names.insert(sound.resource);
    return names;
  }();
  return effects.count(resource) > 0;
}

class GeneratedClips : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { clips_ = generated_clips(); }
  static std::vector<Clip> clips_;
};
std::vector<Clip> GeneratedClips::clips_;

// The 5th to 95th percentile spread of a measure over the spoken clips: letters, names, words,
// letter-and-word clips, stickers and phrases.
double spoken_spread(const std::vector<Clip>& clips, const char* name, double (*measure)(const Pcm&)) {
  std::vector<std::pair<double, std::string>> spoken;
  for (const Clip& clip : clips)
    if (!is_effect(clip.resource)) spoken.push_back({measure(clip.pcm), clip.resource});
  std::sort(spoken.begin(), spoken.end());
  auto percentile = [&](double p) {
    return spoken[static_cast<size_t>(p * (spoken.size() - 1) + 0.5)].first;
  };
  const double spread = percentile(0.95) - percentile(0.05);
  std::cout << spoken.size() << " spoken clips, " << name << ": 5th percentile " << percentile(0.05)
            << " dB, median " << percentile(0.5) << " dB, 95th " << percentile(0.95) << " dB; spread "
            << spread << " dB; quietest " << spoken.front().second << " (" << spoken.front().first
            << " dB), loudest " << spoken.back().second << " (" << spoken.back().first << " dB)\n";
  return spread;
}

TEST_F(GeneratedClips, TheSpokenOnesAreEquallyLoudAndTheEffectsLieBeneathThem) {
  ASSERT_GT(clips_.size(), 500u);
  EXPECT_LE(spoken_spread(clips_, "median level", median_level_db), 4.0);
  EXPECT_LE(spoken_spread(clips_, "power level", power_level_db), 4.0);
  for (const Clip& clip : clips_) {
    if (!is_effect(clip.resource)) continue;
    EXPECT_LE(loudness_db(clip.pcm), speech_level_db - 4) << clip.resource;
  }
}

// Judged on the decoded clips, as the game plays them: nothing above 0.02 of full scale in the last
// 5 ms. (Their start is faded too, but the codec's pre-echo spreads a word's first sound over the few
// milliseconds before it; FinishClip checks the fade-in itself.)
TEST_F(GeneratedClips, EveryClipFadesOutInsteadOfStopping) {
  ASSERT_FALSE(clips_.empty());
  for (const Clip& clip : clips_) {
    const Pcm& pcm = clip.pcm;
    ASSERT_GT(pcm.samples.size(), pcm.index_at(0.02)) << clip.resource;
    const size_t tail = pcm.index_at(0.005);
    EXPECT_LE(peak_between(pcm, pcm.samples.size() - tail, pcm.samples.size()), 0.02f)
        << clip.resource << " stops on a sound";
  }
}

}  // namespace
