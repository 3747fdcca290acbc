/*
 * Mends phoneme strings in which a л or н came out hard although ь follows it in the spelling, and
 * keeps phonemes per word in a JSON file. The mending pairs the k-th such letter of the word with
 * the k-th matching phoneme, so it relies on both counts being equal. The cache reads its file on
 * construction, calls its callback for words it lacks, and writes the file on destruction if a
 * lookup missed.
 */
#include "soft_consonants.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "files.h"
#include "utf8.h"

namespace content {

namespace {

// The phoneme letter of each sonorant that espeak-ng writes "l" hard and "l;" soft.
struct Sonorant {
  char32_t letter;
  char phoneme;
};
constexpr Sonorant sonorants[] = {{U'л', 'l'}, {U'н', 'n'}};

// Positions in the phoneme string of each phoneme `p` (bare letters, not part of another mnemonic).
std::vector<size_t> phoneme_positions(std::string_view phonemes, char p) {
  std::vector<size_t> at;
  for (size_t i = 0; i < phonemes.size(); ++i)
    if (phonemes[i] == p) at.push_back(i);
  return at;
}

// For each occurrence of `letter` in the word: whether ь follows it.
std::vector<bool> softened_by_sign(const std::u32string& word, char32_t letter) {
  std::vector<bool> soft;
  for (size_t i = 0; i < word.size(); ++i)
    if (word[i] == letter) soft.push_back(i + 1 < word.size() && word[i + 1] == U'ь');
  return soft;
}

}  // namespace

bool has_soft_sonorant(std::string_view word) {
  const std::string lower = to_lower_cyrillic(word);
  // A plain byte search is enough: in UTF-8 a match can't begin in the middle of another letter.
  return lower.find("ль") != std::string::npos || lower.find("нь") != std::string::npos;
}

std::string soften_phonemes(std::string_view word, std::string_view phonemes) {
  const std::vector<char32_t> decoded = decode_utf8(to_lower_cyrillic(word));
  // Code points put a letter and its ь at i and i + 1; as UTF-8 bytes they would be two apart.
  const std::u32string lower(decoded.begin(), decoded.end());
  // Collected for both letters before anything is inserted, since an early j would shift the
  // positions still to be used.
  std::set<size_t> glide_after;
  for (const Sonorant& s : sonorants) {
    const std::vector<bool> soft = softened_by_sign(lower, s.letter);
    const std::vector<size_t> at = phoneme_positions(phonemes, s.phoneme);
    // With unequal counts the k-th letter may not belong to the k-th phoneme, so this sonorant is
    // left alone; the other is still handled.
    if (soft.size() != at.size()) continue;
    for (size_t k = 0; k < at.size(); ++k) {
      const bool said_soft = at[k] + 1 < phonemes.size() && phonemes[at[k] + 1] == ';';
      // For "соль" with phonemes "sol", soft is {true} and at is {2}, which gives "solj"; "sol;"
      // stays as it is.
      if (soft[k] && !said_soft) glide_after.insert(at[k]);
    }
  }
  std::string out;
  for (size_t i = 0; i < phonemes.size(); ++i) {
    out += phonemes[i];
    if (glide_after.count(i)) out += 'j';
  }
  return out;
}

PhonemeCache::PhonemeCache(std::filesystem::path file, std::string version, Ask ask)
    : file_(std::move(file)), version_(std::move(version)), ask_(std::move(ask)) {
  if (!std::filesystem::exists(file_)) return;
  // Bad JSON or a wrong shape leaves phonemes_ empty, so words are asked for again instead of the
  // constructor throwing.
  try {
    const nlohmann::json cached = nlohmann::json::parse(read_file(file_));
    if (cached.value("version", "") == version_)
      phonemes_ = cached.at("words").get<std::map<std::string, std::string>>();
  } catch (const std::exception& error) {
    std::cerr << "[content] " << file_.string() << ": unreadable, asked again (" << error.what() << ")"
              << std::endl;
  }
}

PhonemeCache::~PhonemeCache() {
  if (!changed_) return;
  // A destructor is noexcept by default, so an exception leaving it would end the program.
  try {
    write_file(file_, nlohmann::json{{"version", version_}, {"words", phonemes_}}.dump(1) + "\n");
  } catch (const std::exception& error) {
    std::cerr << "[content] " << error.what() << std::endl;
  }
}

const std::string& PhonemeCache::of(const std::string& word) {
  auto found = phonemes_.find(word);
  if (found != phonemes_.end()) return found->second;
  changed_ = true;
  // The reference stays valid while the cache lives: std::map doesn't move its entries on
  // insertion, and none is erased.
  return phonemes_.emplace(word, ask_(word)).first->second;
}

}  // namespace content
