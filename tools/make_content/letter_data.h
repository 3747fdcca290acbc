#pragma once
// The JSON resources the game reads: the six letter lists, the level data, the sticker list and
// the phrase list.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content_source.h"

namespace content {

struct LetterListFile {
  std::string file;                         // "music_glasn.json"
  const std::vector<std::string>* letters;  // nullptr: every letter
};

std::vector<LetterListFile> letter_list_files(const ContentSource& source);

// [{"string1": letter, "image1": first word}, ...] in the order of `letters`.
nlohmann::json letter_list(const ContentSource& source, const std::vector<std::string>* letters);

// {"levels": [one per letter: word, words, sprites, wordName, Voicing, backGroundColor]}
nlohmann::json levels(const ContentSource& source);

// [{"name", "sprite", "place", "shadow", "nameSfx", "soundSfx"}, ...] by sticker index.
nlohmann::json sticker_list(const ContentSource& source);

// [{"sound", "text"}, ...]: every clip of the phrase table with what it says.
nlohmann::json phrase_list(const ContentSource& source);

}  // namespace content
