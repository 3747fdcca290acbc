#pragma once
// Words that espeak-ng stresses wrongly, replaced by their phonemes before the text is spoken.
#include <map>
#include <string>
#include <string_view>

namespace content {

class Pronunciation {
 public:
  Pronunciation() = default;
  // Keys are words (matched in any case); values are espeak-ng phoneme mnemonics.
  explicit Pronunciation(std::map<std::string, std::string> phonemes_by_word);

  // Every whole word (in any case) found in the table becomes "[[phonemes]]".
  std::string apply(std::string_view text) const;

 private:
  std::map<std::string, std::string, std::less<>> phonemes_by_word_;
};

}  // namespace content
