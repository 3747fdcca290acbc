// Soft л and н are said soft: the clips of "соль" and "сол" differ, and at the end of the word the
// soft one's second formant lies far above the hard one's. espeak-ng 1.51 alone says them alike.
#include "soft_consonants.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "content_error.h"
#include "formants.h"
#include "pronunciation.h"
#include "speech.h"

namespace {

namespace fs = std::filesystem;
using namespace content;

TEST(SoftenPhonemes, PutsAGlideAfterEveryLOrNThatTheSignMarksSoftAndThePhonemesSayHard) {
  struct Case {
    const char* word;
    const char* phonemes;
    const char* mended;
  };
  const Case cases[] = {
      {"соль", "s'ol", "s'olj"},
      {"конь", "k'on", "k'onj"},
      {"Эль", "'El", "'Elj"},
      {"апельсин", "ap;ils;'in_", "ap;iljs;'in_"},
      {"правильно", "p@-r'Av;ilnV", "p@-r'Av;iljnV"},
      {"колокольчик", "kVlVk'oltS;ik", "kVlVk'oljtS;ik"},
      {"тюлень", "t;u\"l;'en", "t;u\"l;'enj"},
      {"лиса", "l;is'A", "l;is'A"},              // soft before a vowel: espeak-ng says it soft
      {"тюлень", "t;u\"l;'en;", "t;u\"l;'en;"},  // already soft
      {"лось", "l'os;", "l'os;"},                // no soft л or н
      {"соль", "s'o", "s'o"},                    // the phonemes have no л: nothing to match, nothing changed
  };
  for (const auto& c : cases) EXPECT_EQ(soften_phonemes(c.word, c.phonemes), c.mended) << c.word;
  EXPECT_TRUE(has_soft_sonorant("Конь"));
  EXPECT_TRUE(has_soft_sonorant("эль"));
  EXPECT_FALSE(has_soft_sonorant("лиса"));
}

TEST(PhonemeCache, AsksEachWordOnceAndKeepsTheAnswersForTheSameVersion) {
  const fs::path file =
      fs::temp_directory_path() / ("bukva_phonemes_" + std::to_string(::getpid()) + ".json");
  int asked = 0;
  auto ask = [&](const std::string& word) {
    ++asked;
    return word + "!";
  };
  {
    PhonemeCache cache(file, "1.51", ask);
    EXPECT_EQ(cache.of("соль"), "соль!");
    EXPECT_EQ(cache.of("соль"), "соль!");
  }
  EXPECT_EQ(asked, 1);
  {
    PhonemeCache cache(file, "1.51", ask);
    EXPECT_EQ(cache.of("соль"), "соль!");
  }
  EXPECT_EQ(asked, 1) << "the file keeps the answer";
  {
    PhonemeCache cache(file, "1.52", ask);
    cache.of("соль");
  }
  EXPECT_EQ(asked, 2) << "another espeak-ng version is asked again";
  fs::remove(file);
}

// The clips as the content tool makes them, by espeak-ng with the content's voice.
class SoftClips : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      espeak_.emplace(Espeak::find());
    } catch (const ContentError& error) {
      GTEST_SKIP() << error.what();
    }
    scratch_ = fs::temp_directory_path() / ("bukva_soft_" + std::to_string(::getpid()) + ".wav");
  }

  // The word as espeak-ng says it by itself, or mended.
  Pcm say(const std::string& text, bool mended) {
    Pronunciation::PhonemesOf own;
    if (mended) own = [this](const std::string& w) { return espeak_->phonemes(w); };
    return espeak_->speak({russian_voice(), Pronunciation({}, own).apply(text)}, scratch_);
  }

  std::optional<Espeak> espeak_;
  fs::path scratch_;
};

Pcm generated(const std::string& resource) {
  return read_wav(fs::path(BUKVA_CONTENT_DIR) / (resource + ".ogg"));
}

// The highest second formant of the voiced frames in the last 80 ms of the direct sound (frames
// within 25 dB of the loudest; the voice's echo trails below that): the word's final consonant
// and its release.
double final_second_formant(const Pcm& pcm) {
  const auto track = formant_track(pcm);
  double loudest = -1e9;
  for (const auto& f : track) loudest = std::max(loudest, f.level_db);
  double end = 0;
  for (const auto& f : track)
    if (f.level_db >= loudest - 25) end = f.seconds;
  double top = 0;
  for (const auto& f : track)
    if (f.seconds > end - 0.08 && f.seconds <= end && f.voiced && f.second) top = std::max(top, *f.second);
  return top;
}

constexpr double kFarAboveHz = 250;

// Equal but for the 16-bit rounding of a WAV file.
bool same_sound(const Pcm& a, const Pcm& b) {
  if (a.samples.size() != b.samples.size()) return false;
  for (size_t i = 0; i < a.samples.size(); ++i)
    if (std::abs(a.samples[i] - b.samples[i]) > 2.0f / 32768) return false;
  return true;
}

TEST_F(SoftClips, AFinalSoftLOrNHasASecondFormantFarAboveTheHardOnes) {
  // Soft and hard pairs: espeak-ng by itself gives each pair the same sound file.
  for (auto [soft, hard] : {std::pair{"соль", "сол"}, {"конь", "кон"}, {"буль", "бул"}}) {
    const Pcm s = say(soft, true), h = say(hard, false);
    EXPECT_FALSE(same_sound(s, h)) << soft;
    EXPECT_GT(final_second_formant(s), final_second_formant(h) + kFarAboveHz) << soft << " and " << hard;
  }
}

// How far `a` lies from `b`: the loudness of their difference against b's own.
double difference(const Pcm& a, const Pcm& b) {
  double apart = 0, own = 0;
  for (size_t i = 0; i < std::max(a.samples.size(), b.samples.size()); ++i) {
    const float x = i < a.samples.size() ? a.samples[i] : 0, y = i < b.samples.size() ? b.samples[i] : 0;
    apart += (x - y) * (x - y);
    own += y * y;
  }
  return std::sqrt(apart / own);
}

TEST_F(SoftClips, TheContentSaysItsSoftLAndNSoft) {
  // The content's clips are lossy: each must sound as the mended reading does, give or take the codec's
  // noise, and lie nearer to it than to espeak-ng's own hard one (which differs only in the glide).
  constexpr double kCodecNoise = 0.25;
  for (auto [resource, text] : {std::pair{"Music/Л0", "эль"},
                                {"Words/тюлень", "тюлень"},
                                {"Words/апельсин", "апельсин"},
                                {"Words/дельфин", "дельфин"},
                                {"Music/Praise/5", "Правильно!"}}) {
    const Pcm clip = generated(resource);
    const double mended = difference(clip, say(text, true)), hard = difference(clip, say(text, false));
    EXPECT_LT(mended, kCodecNoise) << resource;
    EXPECT_LT(mended, hard) << resource;
  }
}

}  // namespace
