/*
 * Fills a test content folder with a list of the whole alphabet and the sounds and pictures that
 * go with it. writeCompleteAlphabet() writes the list, scans all lists in the folder for the words
 * they name, and writes again with the gathered sounds. Existing sounds and pictures are kept, so
 * a repeated call adds only what is missing. The folder must already hold "Music/К.wav", the
 * source of the copied sounds.
 */
#include "alphabet/support/full_alphabet.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace alphabet_test {

// Code that pairs letters by position, such as capitalOfFirst(), depends on this order.
const std::vector<std::string>& fullAlphabet() {
  static const std::vector<std::string> letters = {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й",
                                                   "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                                   "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};
  return letters;
}

// Ъ, Ы and Ь stand inside their words, as in the real content.
void writeFullAlphabet(const fs::path& content, const std::vector<std::string>& sounds) {
  const std::map<std::string, std::string> inside = {{"Ъ", "объятие"}, {"Ы", "сыр"}, {"Ь", "лошадь"}};
  auto list = nlohmann::json::array();
  for (const auto& letter : fullAlphabet()) {
    auto word = inside.find(letter);
    if (word == inside.end())
      list.push_back({{"string1", letter}, {"image1", letter + "_pic"}, {"word_rule", "starts_with"}});
    else
      list.push_back({{"string1", letter}, {"image1", word->second}, {"word_rule", "contains"}});
  }
  // The temporary stream closes at the end of this statement, so the list is complete on disk when
  // writeCompleteAlphabet() parses it.
  std::ofstream(content / "music_zvuki.json") << list.dump();
  fs::path shortSound = content / "Music/К.wav";
  auto copy = [&](const std::string& name) {
    fs::path target = content / "Music" / (name + ".wav");
    // A name may contain a folder, as "Praise/1" does.
    fs::create_directories(target.parent_path());
    // copy_file fails on an existing target; skipping it also lets «Б» keep its 1.5 s sound.
    if (!fs::exists(target)) fs::copy_file(shortSound, target);
  };
  for (const auto& letter : fullAlphabet()) copy(letter);
  for (const auto& name : sounds) copy(name);
}

// Besides the letters of list 0: the play and pause icons, and the picture and the word of every letter
// that names one in any list.
void writeCompleteAlphabet(const fs::path& content, std::vector<std::string> sounds) {
  for (const auto& letter : fullAlphabet()) sounds.push_back(letter + "0");
  fs::path picture = fs::path(BUKVA_FIXTURES) / "alphabet" / "picture.png";
  auto addPicture = [&](const std::string& name) {
    fs::path target = content / (name + ".png");
    fs::create_directories(target.parent_path());
    if (!fs::exists(target)) fs::copy_file(picture, target);
  };
  // Comes before the scan so that the words are gathered from the new list 0, not from the one it
  // replaces.
  writeFullAlphabet(content, {});
  for (const auto& list : fs::directory_iterator(content))
    if (list.path().extension() == ".json")
      for (const auto& entry : nlohmann::json::parse(std::ifstream(list.path())))
        if (entry.contains("image1")) {
          // The picture's name takes a 1 that the sound's does not: «сыр» needs "Sprites/сыр1.png"
          // and "Music/сыр.wav".
          addPicture("Sprites/" + entry["image1"].get<std::string>() + "1");
          sounds.push_back(entry["image1"].get<std::string>());
        }
  writeFullAlphabet(content, sounds);
  for (const auto& letter : fullAlphabet())
    for (const char* suffix : {"1b", "2b", "1", "2"}) addPicture("Sprites/" + letter + suffix);
  addPicture("Icons/play");
  addPicture("Icons/pause");
}

}  // namespace alphabet_test
