/*
 * Turns the loaded content source into the JSON the game reads. letter_list_files() pairs each
 * list file with a selection of letters, and letter_list() takes that selection to build the
 * file's contents; the other builders walk the whole source in its own order. Names of pictures
 * and sounds come from the resource_names functions, not from text put together here. Nothing is
 * written to disk: the callers receive JSON values.
 */
#include "letter_data.h"

#include <algorithm>
#include <cmath>

#include "phrases.h"
#include "resource_names.h"

namespace content {

using nlohmann::json;

namespace {

// The letter must be in source.letters: the search result is dereferenced without a check for the
// end.
const Letter& find_letter(const ContentSource& source, const std::string& letter) {
  return *std::find_if(source.letters.begin(), source.letters.end(),
                       [&](const Letter& l) { return l.letter == letter; });
}

// Three decimals keep the colours in the JSON short.
double rounded(double value) { return std::round(value * 1000) / 1000; }

// Hues a golden-ratio step apart: neighbouring levels never look alike; soft, light tones.
json highlight_colour(size_t level) {
  // Hue on a scale of 0 to 6, whose whole part picks the sector of the colour wheel. Level 0 gives
  // 0.08 * 6 = 0.48, sector 0, an orange of about 0.93, 0.664, 0.419; level 1 gives 4.19, sector
  // 4, a violet.
  const double hue = std::fmod(0.08 + level * 0.618033988749895, 1.0) * 6;
  const double saturation = 0.55, value = 0.93;
  const double chroma = value * saturation;
  const double x = chroma * (1 - std::abs(std::fmod(hue, 2) - 1));
  const double rgb[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                            {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
  const auto& sector = rgb[static_cast<int>(hue) % 6];
  // Added to all channels so that the strongest equals `value`.
  const double m = value - chroma;
  return {rounded(sector[0] + m), rounded(sector[1] + m), rounded(sector[2] + m), 1.0};
}

// The four arrays run in parallel: position i in each belongs to the same word, so every word must
// add one entry to all of them. The index serves only to choose the colour.
json level_of(const Letter& letter, size_t index) {
  json words = json::array(), sprites = json::array(), names = json::array(), voicing = json::array();
  for (const Word& word : letter.words) {
    words.push_back(word.text);
    sprites.push_back(word_picture(word.text));
    names.push_back(word_sound(word.text));
    voicing.push_back(voicing_sound(word.text));
  }
  return {{"word", letter.letter}, {"words", words},     {"sprites", sprites},
          {"wordName", names},     {"Voicing", voicing}, {"backGroundColor", highlight_colour(index)}};
}

}  // namespace

// The pointers lead into `source`, which must outlive the returned list.
std::vector<LetterListFile> letter_list_files(const ContentSource& source) {
  return {{"music_zvuki.json", nullptr},        {"music.json", nullptr},
          {"music_glasn.json", &source.vowels}, {"music_soglas.json", &source.consonants},
          {"music_zvon.json", &source.voiced},  {"music_gluxie.json", &source.voiceless}};
}

// Every letter listed needs at least one word, since the first becomes its image. The rule is
// "contains" for a letter marked `inside`, otherwise "starts_with".
json letter_list(const ContentSource& source, const std::vector<std::string>* letters) {
  json list = json::array();
  auto add = [&](const Letter& letter) {
    list.push_back({{"string1", letter.letter},
                    {"image1", letter.words.front().text},
                    {"word_rule", letter.inside ? "contains" : "starts_with"}});
  };
  if (!letters) {
    std::for_each(source.letters.begin(), source.letters.end(), add);
  } else {
    for (const auto& letter : *letters) add(find_letter(source, letter));
  }
  return list;
}

json levels(const ContentSource& source) {
  json list = json::array();
  for (size_t i = 0; i < source.letters.size(); ++i) list.push_back(level_of(source.letters[i], i));
  return {{"levels", list}};
}

// Resource names are derived from the position, so reordering the stickers changes which files
// each one refers to.
json sticker_list(const ContentSource& source) {
  json list = json::array();
  for (size_t n = 0; n < source.stickers.size(); ++n)
    list.push_back({{"name", source.stickers[n].name},
                    {"sprite", sticker_picture(n)},
                    {"place", sticker_place(n)},
                    {"shadow", sticker_shadow(n)},
                    {"nameSfx", sticker_name_sound(n)},
                    {"soundSfx", sticker_call_sound(n)}});
  return list;
}

// A phrase stored under several resources gives one row for each, all with the same text.
json phrase_list(const ContentSource& source) {
  json list = json::array();
  for (const SpokenPhrase& phrase : spoken_phrases(source))
    for (const auto& resource : phrase.resources)
      list.push_back({{"sound", resource}, {"text", phrase.text}});
  return list;
}

}  // namespace content
