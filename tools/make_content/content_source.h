#pragma once
// The source content as the tool reads it from content/: words.json and icons.json.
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

struct NamedText {
  std::string key;
  std::string text;
};

struct Phrases {
  std::string where_is_letter;
  std::string what_in_picture;
  std::string what_in_picture_en;
  std::string try_again;
  std::vector<NamedText> modes;  // in the order sounds, letters, vowels, consonants, voiced, voiceless
  std::vector<std::string> praise;
  std::vector<NamedText> games;
  std::string new_sticker;
  std::string sticker_board;
};

struct ContentSource {
  std::vector<Letter> letters;
  std::vector<std::string> vowels, consonants, voiced, voiceless;
  Phrases phrases;
  std::vector<Sticker> stickers;
  std::vector<Icon> icons;
  std::map<std::string, std::string> pronunciation;
};

// Throws ContentError naming the file and what is wrong in it.
ContentSource load_content_source(const std::filesystem::path& source_dir);

}  // namespace content
