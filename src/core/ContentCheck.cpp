/*
 * Goes through the content folder and reports what the games could not read or find later.
 * checkContent drives one ContentChecker: first the files by extension, then the letter lists in
 * the order of kListSizes, then the levels. Lists and levels are followed down to single entries,
 * with a `where` text that names the place in the message. Faults found here go to
 * engine::Resources::report, under the name of the resource concerned or, where no single resource
 * is to blame, under the message itself.
 */
#include "core/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/QuestionList.h"
#include "core/ruAlphabet.h"
#include "engine/resources.h"
#include "engine/sound_info.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The number of letters each list holds for the games that count on it (by list type).
constexpr size_t kListSizes[] = {33, 33, 10, 21, 11, 10};

// A PNG signature and a header chunk with a size.
bool looksLikePng(const fs::path& file) {
  // Twenty-four bytes reach to the end of the picture's size: 8 of signature, 4 of chunk length, 4
  // of chunk type, 4 of width and 4 of height. A shorter file fails the read and so counts as no
  // PNG.
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // For a test against zero the byte order does not matter: a width of 256 is stored as 0, 0, 1,
  // 0, and the OR of its bytes is 1.
  bool zeroSize =
      (head[16] | head[17] | head[18] | head[19]) == 0 || (head[20] | head[21] | head[22] | head[23]) == 0;
  return std::equal(std::begin(kSignature), std::end(kSignature), head) &&
         std::string(reinterpret_cast<char*>(head) + 12, 4) == "IHDR" && !zeroSize;
}

// Both ends of the range are allowed: [1, 0.5, 0] passes, [255, 128, 0] does not. The fourth
// number may be left out.
bool isColour(const json& value) {
  return value.is_array() && value.size() >= 3 && value.size() <= 4 &&
         std::all_of(value.begin(), value.end(),
                     [](const json& c) { return c.is_number() && c >= 0 && c <= 1; });
}

class ContentChecker {
 public:
  explicit ContentChecker(engine::Resources& resources) : resources_(resources) {}

  // Sounds and pictures by their headers, JSON files by reading them; notes every file it meets.
  void checkFiles() {
    fs::path root(resources_.root());
    std::error_code error;
    // With an error_code, a folder that is missing or cannot be read ends the loop instead of
    // throwing. The step in the loop head takes the same argument because a plain ++ may throw.
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const fs::path& file = it->path();
      fs::path name = file.lexically_relative(root);
      files_.insert(name.generic_string());
      std::string extension = file.extension().string();
      // The relative path without its extension, "Music/А" for Music/А.ogg, is the form in which
      // needSound and needPicture name a resource, so a bad header is reported under that same
      // name.
      std::string resource = fs::path(name).replace_extension().generic_string();
      engine::AudioClip clip;
      // The extension is tested before the header, so a file is read only by the check for its own
      // kind, and other kinds pass by. For JSON the load itself is the check, and its result is
      // dropped.
      if (extension == ".ogg" && !engine::readOggVorbisInfo(file.string(), clip))
        resources_.report(resource, "not an Ogg Vorbis file: " + file.string());
      else if (extension == ".wav" && !engine::readWavInfo(file.string(), clip))
        resources_.report(resource, "not a PCM WAV file: " + file.string());
      else if (extension == ".png" && !looksLikePng(file))
        resources_.report(resource, "not a PNG picture: " + file.string());
      else if (int w = 0, h = 0; extension == ".jpg" && !engine::readJpegSize(file.string(), w, h))
        resources_.report(resource, "not a JPEG picture: " + file.string());
      else if (extension == ".json")
        resources_.LoadJson(name.generic_string());
    }
  }

  void checkLetterList(int type) {
    std::string list = letterListResource(type);
    std::optional<json> data = resources_.LoadJson(list);
    if (!data) return;  // the loader has said what is wrong with the file
    std::string file = resources_.fileFor(list, {});
    if (!data->is_array()) {
      resources_.report(list, "letter list " + file + " is not a JSON array");
      return;
    }
    // `type` indexes the table directly, so it must stay below the number of sizes; the loop in
    // checkContent takes its bound from the same table. After a wrong count the entries that are
    // there are still checked.
    size_t expected = kListSizes[type];
    if (data->size() != expected)
      fault(file + " holds " + std::to_string(data->size()) + " entries; the games count on " +
            std::to_string(expected) + " letters");
    for (size_t i = 0; i < data->size(); ++i)
      checkLetter(file + ", entry " + std::to_string(i + 1), (*data)[i]);
  }

  void checkLevels() {
    const std::string resource = "levels.json";
    std::optional<json> data = resources_.LoadJson(resource);
    if (!data) return;
    std::string file = resources_.fileFor(resource, {});
    const json* levels = data->is_object() && data->contains("levels") ? &(*data)["levels"] : nullptr;
    if (!levels || !levels->is_array()) {
      resources_.report(resource, "level data " + file + " has no \"levels\" array");
      return;
    }
    if (levels->size() != ruAlphabet::kCount)
      fault(file + " holds " + std::to_string(levels->size()) + " entries; the learning path has " +
            std::to_string(ruAlphabet::kCount) + " letters");
    for (size_t i = 0; i < levels->size(); ++i) {
      int index = static_cast<int>(i);
      // Levels are numbered from 0 here, letter list entries from 1. The letter is added only
      // inside the alphabet, so a surplus level is named by its number alone.
      std::string where =
          file + ", level " + std::to_string(i) +
          (ruAlphabet::inRange(index) ? " (" + ruAlphabet::toUtf8(ruAlphabet::at(index)) + ")" : "");
      checkLevel(where, (*levels)[i]);
    }
  }

 private:
  void fault(const std::string& message) { resources_.report(message, message); }

  void needSound(const std::string& where, const std::string& name) {
    if (resources_.fileFor(name, engine::kSoundExtensions).empty())
      resources_.report(name, where + ": no sound " + looked(name, ".ogg"));
  }

  void needPicture(const std::string& where, const std::string& name) {
    if (resources_.fileFor(name, {".png", ".jpg"}).empty())
      resources_.report(name, where + ": no picture " + looked(name, ".png"));
  }

  std::string looked(const std::string& name, const char* extension) const {
    if (!engine::Resources::isContentName(name)) return "\"" + name + "\" (outside the content folder)";
    return name + " (no " + (fs::path(resources_.root()) / name).string() + extension + ")";
  }

  void checkLetter(std::string where, const json& entry) {
    if (!entry.is_object()) {
      fault(where + ": not an object with \"string1\" and \"image1\"");
      return;
    }
    std::string letter = stringMember(entry, "string1");
    std::vector<std::string> sounds, pictures;
    for (const char* suffix : {"", "0", "1", "2"}) sounds.push_back("Music/" + letter + suffix);
    for (const char* suffix : {"1b", "2b", "1", "2"}) pictures.push_back("Sprites/" + letter + suffix);
    // The first letter turned back into UTF-8 must give the whole string again: "АБ" starts with a
    // valid letter but comes back as "А", so it is refused.
    if (ruAlphabet::indexOf(ruAlphabet::firstLetter(letter)) < 0 ||
        ruAlphabet::toUtf8(ruAlphabet::firstLetter(letter)) != letter) {
      // The sounds and pictures named after a wrong letter are this fault too: no more lines about them.
      std::vector<std::string> named = sounds;
      named.insert(named.end(), pictures.begin(), pictures.end());
      named.push_back(where);
      resources_.report(named, where + ": \"string1\" is not one capital letter but " +
                                   (letter.empty() ? "empty" : "\"" + letter + "\""));
      return;
    }
    where += " (" + letter + ")";
    for (const std::string& name : sounds) needSound(where, name);
    for (const std::string& name : pictures) needPicture(where, name);
    std::string image = stringMember(entry, "image1");
    if (image.empty()) {
      fault(where + ": no \"image1\" picture name");
      return;
    }
    std::vector<std::string> named = {"Sprites/" + image, "Sprites/" + image + "1", "Music/" + image};
    if (!engine::Resources::isContentName(named[0])) {
      named.push_back(where);
      resources_.report(named, where + ": \"image1\" leads outside the content folder: \"" + image + "\"");
      return;
    }
    needPicture(where, named[0]);
    needPicture(where, named[1]);
    needSound(where, named[2]);
  }

  void checkLevel(const std::string& where, const json& level) {
    if (!level.is_object()) {
      fault(where + ": not an object");
      return;
    }
    if (stringMember(level, "word").empty()) fault(where + ": no \"word\"");
    // A missing list counts as an empty one. The contains test has to come first, because
    // operator[] on a const json must not be given an absent key. The conditional yields a
    // temporary, which the reference keeps alive to the end of the method.
    const json& words = level.contains("words") ? level["words"] : json::array();
    if (!words.is_array() ||
        !std::all_of(words.begin(), words.end(), [](const json& w) { return w.is_string(); })) {
      fault(where + ": \"words\" is not a list of words");
      return;
    }
    if (level.contains("backGroundColor") && !isColour(level["backGroundColor"]))
      fault(where + ": \"backGroundColor\" is not three or four numbers from 0 to 1");
    // Entry k of each of these lists belongs to word k, so the lengths must agree before single
    // names mean anything: three sprites for four words give one fault, and the loop goes on to
    // the next list.
    for (const char* member : {"sprites", "wordName", "Voicing"}) {
      const json& names = level.contains(member) ? level[member] : json::array();
      if (!names.is_array() || names.size() != words.size()) {
        fault(where + ": \"" + member + "\" does not hold one entry for each of the " +
              std::to_string(words.size()) + " words");
        continue;
      }
      for (size_t k = 0; k < names.size(); ++k) {
        std::string entry = where + ", " + member + " " + std::to_string(k + 1);
        if (!names[k].is_string())
          fault(entry + ": not a resource name");
        else if (std::string(member) == "sprites")
          needPicture(entry, names[k].get<std::string>());
        else
          needSound(entry, names[k].get<std::string>());
      }
    }
  }

  engine::Resources& resources_;
  std::set<std::string> files_;  // every file under the content folder, by its relative path
};

}  // namespace

void checkContent(engine::Resources& resources) {
  ContentChecker checker(resources);
  checker.checkFiles();
  for (int type = 0; type < static_cast<int>(std::size(kListSizes)); ++type) checker.checkLetterList(type);
  checker.checkLevels();
}
