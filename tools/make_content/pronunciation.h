#pragma once
// Words that espeak-ng stresses wrongly, replaced by their phonemes before the text is spoken.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace content {

class Pronunciation {
 public:
  Pronunciation() = default;
  // espeak-ng's own phonemes of a lowercase word.
  using PhonemesOf = std::function<std::string(const std::string& word)>;

  // Keys are words (matched in any case); values are espeak-ng phoneme mnemonics. With
  // `phonemes_of`, words with a consonant that ь softens and espeak-ng says hard are mended too.
  explicit Pronunciation(std::map<std::string, std::string> phonemes_by_word, PhonemesOf phonemes_of = {});

  // Every whole word (in any case) found in the table, or mended, becomes "[[phonemes]]".
  std::string apply(std::string_view text) const;

 private:
  std::string say(const std::string& word) const;

  std::map<std::string, std::string, std::less<>> phonemes_by_word_;
  PhonemesOf phonemes_of_;
};

}  // namespace content
