#pragma once
// The source content as the tool reads it from content/: words.json, phrases.json and icons.json.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

struct Word {
  std::string text;   // lowercase, "арбуз"
  std::string emoji;  // fully qualified, "🍉"
};

struct Letter {
  std::string letter;  // capital, "А"
  std::string lower;
  std::string name;            // spoken name, "бэ"
  std::string sound_phonemes;  // empty for Ъ and Ь, which have no sound
  bool vowel = false;
  bool inside = false;      // its words contain it rather than begin with it (Ъ, Ы, Ь)
  std::vector<Word> words;  // the first two are the letter's button pictures
};

struct Sticker {
  std::string name;
  std::string emoji;
  std::string sound_word;  // the picture's own sound, "мяу"
};

struct Icon {
  std::string name;
  std::string emoji;
  bool faded = false;
};

// One entry of the phrase table (content/README.md describes the placeholders).
struct Phrase {
  std::string key;                  // "new_letter"
  std::string text;                 // "Новая буква — {name}!"
  std::string inside;               // the text for letters that their words only contain; may be empty
  bool english = false;             // said with the English voice
  std::vector<std::string> also;    // older resource names that code plays, made from the same recipe
  std::vector<std::string> counts;  // the spoken numbers for {count}: 1, 2, ... in the phrase's case
  std::vector<std::string> names;   // the children's first names for {child}, one clip each
};

struct ContentSource {
  std::vector<Letter> letters;
  std::vector<std::string> vowels, consonants, voiced, voiceless;
  std::vector<Phrase> phrases;
  std::vector<Sticker> stickers;
  std::vector<Icon> icons;
  std::map<std::string, std::string> pronunciation;
};

// Throws ContentError naming the file and what is wrong in it.
ContentSource load_content_source(const std::filesystem::path& source_dir);

}  // namespace content
