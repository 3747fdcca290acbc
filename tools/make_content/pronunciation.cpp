/*
 * Splits text into runs of Cyrillic letters and passes the rest through unchanged. A run takes its
 * phonemes from the table first; failing that, they are asked for and softened.
 */
#include "pronunciation.h"

#include "soft_consonants.h"
#include "utf8.h"

namespace content {

Pronunciation::Pronunciation(std::map<std::string, std::string> phonemes_by_word, PhonemesOf phonemes_of)
    : phonemes_of_(std::move(phonemes_of)) {
  // Keys are lowercased to match the lookup in say; of keys that differ only in case, the last in
  // map order wins.
  for (auto& [word, phonemes] : phonemes_by_word)
    phonemes_by_word_[to_lower_cyrillic(word)] = std::move(phonemes);
}

std::string Pronunciation::say(const std::string& word) const {
  const std::string lower = to_lower_cyrillic(word);
  const auto found = phonemes_by_word_.find(lower);
  if (found != phonemes_by_word_.end()) return "[[" + found->second + "]]";
  if (!phonemes_of_ || !has_softened_consonant(lower)) return word;
  const std::string own = phonemes_of_(lower);
  const std::string mended = soften_phonemes(lower, own);
  // Without a change the word stays plain text, so espeak-ng reads it as usual.
  return mended == own ? word : "[[" + mended + "]]";
}

std::string Pronunciation::apply(std::string_view text) const {
  std::string out;
  std::u32string word;
  auto flush_word = [&] {
    out += say(encode_utf8({word.begin(), word.end()}));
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
