#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/resources.h"

// One letter level of the mini-games: level i is letter i of the alphabet.
struct Level {
  std::string word;                // the letter; also the stem of its sound name
  std::vector<std::string> words;  // words that begin with the letter
  bool wordsContain =
      false;  // word rule "contains": the words hold the letter (Й, Ъ, Ы, Ь) rather than begin with it
  std::vector<std::shared_ptr<engine::Sprite>> sprites;      // one picture per word (null when missing)
  std::vector<std::shared_ptr<engine::AudioClip>> wordName;  // the word spoken, per word
  std::vector<std::shared_ptr<engine::AudioClip>> Voicing;   // a further spoken clip per word
  engine::Color backGroundColor{0.2190779f, 0.8301887f, 0.08928439f, 1};  // highlight of selected tiles
};

// The level asset the mini-games share.
struct LevelsSettings {
  std::vector<Level> levels;

  // Reads {"levels":[{"word", "words", "wordRule", "sprites", "wordName", "Voicing", "backGroundColor"},
  // ...]}, where "wordRule" is "contains" or "starts_with" (the default) and the pictures and clips are
  // resource paths. Missing members stay empty (the colour keeps its default); a missing or malformed file
  // gives no levels and a line on stderr.
  static LevelsSettings Load(engine::Resources& resources, const std::string& resource = "levels.json");
  // How many words the levels hold, read from the data alone (no picture or clip is looked at).
  static int CountWords(engine::Resources& resources, const std::string& resource = "levels.json");
};

// A game reads its levels when it first opens, not while the menu is built: every level's clips and
// pictures are looked at on the way, which would hold up the first frame. The words of the interests the
// parent chose come first (core/InterestOrder.h).
void loadLevelsOnce(std::vector<Level>& levels, engine::Resources& resources);
