#pragma once
// Speech from espeak-ng: one recipe per clip, synthesised to a scratch file and cleaned up.
#include <filesystem>
#include <string>

#include "pcm.h"

namespace content {

struct Voice {
  std::string name;  // espeak-ng voice with variant, "ru+f4"
  int words_per_minute;
  int pitch;  // 0..99
};

// A female variant, a little slower and higher than espeak's default: clear for small children.
// Of the +f variants, f4 neither clips nor buzzes (the least energy above 4 kHz of those tried).
const Voice& russian_voice();
const Voice& english_voice();

struct SpeechRecipe {
  Voice voice;
  std::string input;       // text, may hold "[[phonemes]]"
  bool consonant = false;  // a consonant said with a short vowel that is then cut down

  std::string key() const;
};

class Espeak {
 public:
  // Throws ContentError when espeak-ng is not installed.
  static Espeak find();

  const std::string& version() const { return version_; }
  // The clip trimmed, as the content has it before it is finished (clip_finish.h).
  Pcm speak(const SpeechRecipe& recipe, const std::filesystem::path& scratch_wav) const;
  // espeak-ng's sound as it comes, before any of that.
  Pcm synthesise(const SpeechRecipe& recipe, const std::filesystem::path& scratch_wav) const;
  // espeak-ng's own phonemes for a Russian text, as `espeak-ng -v ru -x` prints them.
  std::string phonemes(const std::string& text) const;

 private:
  explicit Espeak(std::string version) : version_(std::move(version)) {}
  std::string version_;
};

}  // namespace content
