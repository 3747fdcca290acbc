#pragma once
// espeak-ng 1.51 drops the softness of л and н at the end of a word and before a consonant: it says
// "соль" exactly like "сол" and "апельсин" like "апелсин", which defeats the letter Ь (phoneme input
// "l;" is hardened the same way). Its own phonemes for such a word are kept and a palatal glide j is
// put after the hardened consonant. Measured on the content's voice (the highest second formant at
// the end of the word, tests/content/soft_consonants_test.cpp): "соль" 1926 Hz alone, 2724 Hz
// mended; "конь" 2170 and 2727 Hz, where espeak-ng's own soft л and н before a vowel glide to.
// The other candidates: l^ measures as the hard л (1924 Hz); n^ is another nasal, whose second
// formant stays near 650 Hz for most of its length.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace content {

// True when the word has a soft л or н that espeak-ng may harden: "ль" or "нь" (any case).
bool has_soft_sonorant(std::string_view word);

// Given espeak-ng's phonemes for `word`, puts j after every л and н that the spelling marks soft
// with ь and the phonemes say hard. Returns the phonemes unchanged when there is nothing to mend
// or when the spelling and the phonemes do not have the same number of л (or н).
std::string soften_phonemes(std::string_view word, std::string_view phonemes);

// espeak-ng's phonemes of single words, asked once and kept in a file of the work folder.
class PhonemeCache {
 public:
  using Ask = std::function<std::string(const std::string& word)>;
  // `version` is espeak-ng's: another version's cache is dropped.
  PhonemeCache(std::filesystem::path file, std::string version, Ask ask);
  ~PhonemeCache();

  const std::string& of(const std::string& word);

 private:
  std::filesystem::path file_;
  std::string version_;
  Ask ask_;
  std::map<std::string, std::string> phonemes_;
  bool changed_ = false;
};

}  // namespace content
