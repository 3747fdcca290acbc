#include "alphabet/support/full_alphabet.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace alphabet_test {

const std::vector<std::string>& fullAlphabet() {
  static const std::vector<std::string> letters = {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й",
                                                   "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                                   "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};
  return letters;
}

void writeFullAlphabet(const fs::path& content, const std::vector<std::string>& sounds) {
  auto list = nlohmann::json::array();
  for (const auto& letter : fullAlphabet())
    list.push_back({{"string1", letter}, {"image1", letter + "_pic"}});
  std::ofstream(content / "music_zvuki.json") << list.dump();
  fs::path shortSound = content / "Music/К.wav";
  auto copy = [&](const std::string& name) {
    fs::path target = content / "Music" / (name + ".wav");
    fs::create_directories(target.parent_path());
    if (!fs::exists(target)) fs::copy_file(shortSound, target);
  };
  for (const auto& letter : fullAlphabet()) copy(letter);
  for (const auto& name : sounds) copy(name);
}

}  // namespace alphabet_test
