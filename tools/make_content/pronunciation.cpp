#include "pronunciation.h"

#include "utf8.h"

namespace content {

Pronunciation::Pronunciation(std::map<std::string, std::string> phonemes_by_word) {
  for (auto& [word, phonemes] : phonemes_by_word)
    phonemes_by_word_[to_lower_cyrillic(word)] = std::move(phonemes);
}

std::string Pronunciation::apply(std::string_view text) const {
  std::string out;
  std::u32string word;
  auto flush_word = [&] {
    const auto found = phonemes_by_word_.find(to_lower_cyrillic(encode_utf8({word.begin(), word.end()})));
    out += found == phonemes_by_word_.end() ? encode_utf8({word.begin(), word.end()})
                                            : "[[" + found->second + "]]";
    word.clear();
  };
  for (char32_t c : decode_utf8(text)) {
    if (is_cyrillic_letter(c)) {
      word += c;
      continue;
    }
    if (!word.empty()) flush_word();
    out += encode_utf8(c);
  }
  if (!word.empty()) flush_word();
  return out;
}

}  // namespace content
