/*
 * Finds the consonants that ь softens in the spelling, pairs them by position with those in the
 * phoneme string, and inserts a glide where the phonemes lack one. PhonemeCache supplies phonemes
 * by word: it loads its file when constructed, asks for words it does not know, and writes the
 * file back when destroyed.
 */
#include "soft_consonants.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "files.h"
#include "utf8.h"

namespace content {

namespace {

// й is left out here and j is left out of the phonemes below, so neither upsets the pairing by
// position.
constexpr std::u32string_view consonant_letters = U"бвгджзклмнпрстфхцчшщ";
constexpr std::u32string_view unchanging = U"жшчщц";  // ь after them softens nothing
constexpr std::string_view consonant_phonemes = "pbtdkgfvszSZxmnlr";

// A consonant of espeak-ng's phoneme string: where it starts and ends (with its ';' or '^').
struct PhonemeConsonant {
  size_t begin, end;
  bool said_soft_sonorant;  // l; or n;
};

std::vector<PhonemeConsonant> phoneme_consonants(std::string_view phonemes) {
  std::vector<PhonemeConsonant> found;
  for (size_t i = 0; i < phonemes.size();) {
    if (consonant_phonemes.find(phonemes[i]) == std::string_view::npos) {
      ++i;
      continue;
    }
    const char first = phonemes[i];
    size_t end = i + 1;
    // ts (ц), tS (ч), dZ and dz are one sound each.
    if ((first == 't' || first == 'd') && end < phonemes.size() &&
        std::string_view("sSzZ").find(phonemes[end]) != std::string_view::npos)
      ++end;
    while (end < phonemes.size() && (phonemes[end] == ';' || phonemes[end] == '^')) ++end;
    // The last mark decides: "l;" is soft, "l^" is not.
    const bool soft = end > i + 1 && phonemes[end - 1] == ';';
    found.push_back({i, end, soft && (first == 'l' || first == 'n')});
    i = end;
  }
  return found;
}

// For each consonant letter of the word in order: whether ь follows it and softens it.
std::vector<bool> softened_by_sign(const std::u32string& word) {
  std::vector<bool> soft;
  for (size_t i = 0; i < word.size(); ++i) {
    if (consonant_letters.find(word[i]) == std::u32string_view::npos) continue;
    // One entry is added per consonant, soft or not, so that indexes line up with
    // phoneme_consonants: "соль" gives false, true.
    soft.push_back(i + 1 < word.size() && word[i + 1] == U'ь' &&
                   unchanging.find(word[i]) == std::u32string_view::npos);
  }
  return soft;
}

std::u32string lower_letters(std::string_view word) {
  const std::vector<char32_t> decoded = decode_utf8(to_lower_cyrillic(word));
  return {decoded.begin(), decoded.end()};
}

}  // namespace

bool has_softened_consonant(std::string_view word) {
  const std::vector<bool> soft = softened_by_sign(lower_letters(word));
  return std::find(soft.begin(), soft.end(), true) != soft.end();
}

std::string soften_phonemes(std::string_view word, std::string_view phonemes) {
  const std::vector<bool> soft = softened_by_sign(lower_letters(word));
  const std::vector<PhonemeConsonant> said = phoneme_consonants(phonemes);
  if (soft.size() != said.size()) return std::string(phonemes);
  std::string out;
  // Everything before this offset in the phonemes is already in the output or dropped on purpose.
  // Skipped consonants leave it alone, and their text is copied with the next piece.
  size_t copied = 0;
  for (size_t k = 0; k < said.size(); ++k) {
    const PhonemeConsonant& c = said[k];
    if (!soft[k] || c.said_soft_sonorant) continue;
    std::string_view after = phonemes.substr(c.end);
    if (!after.empty() && after.front() == 'j') continue;
    out.append(phonemes.substr(copied, c.end - copied));
    out += 'j';
    copied = c.end;
    // Moving the offset past "I^" drops it: a final "r;I^" comes out as "r;j". Only spaces or
    // underscores may follow, so an "I^" inside a word stays.
    if (after.substr(0, 2) == "I^" && after.find_first_not_of(" _", 2) == std::string_view::npos) copied += 2;
  }
  out.append(phonemes.substr(copied));
  return out;
}

PhonemeCache::PhonemeCache(std::filesystem::path file, std::string version, Ask ask)
    : file_(std::move(file)), version_(std::move(version)), ask_(std::move(ask)) {
  if (!std::filesystem::exists(file_)) return;
  try {
    const nlohmann::json cached = nlohmann::json::parse(read_file(file_));
    // A cache from another version leaves the map empty, so its words are asked for again.
    if (cached.value("version", "") == version_)
      phonemes_ = cached.at("words").get<std::map<std::string, std::string>>();
  } catch (const std::exception& error) {
    std::cerr << "[content] " << file_.string() << ": unreadable, asked again (" << error.what() << ")"
              << std::endl;
  }
}

// Errors are reported and not passed on, since an exception leaving a destructor would end the
// program. Without new words the file is not touched.
PhonemeCache::~PhonemeCache() {
  if (!changed_) return;
  try {
    write_file(file_, nlohmann::json{{"version", version_}, {"words", phonemes_}}.dump(1) + "\n");
  } catch (const std::exception& error) {
    std::cerr << "[content] " << error.what() << std::endl;
  }
}

// The reference stays valid while the cache lives, because std::map does not move its entries on
// insertion and none are erased. If asking throws, no entry is stored and the next call asks
// again.
const std::string& PhonemeCache::of(const std::string& word) {
  auto found = phonemes_.find(word);
  if (found != phonemes_.end()) return found->second;
  changed_ = true;
  return phonemes_.emplace(word, ask_(word)).first->second;
}

}  // namespace content
