/*
 * Picks one of six letter-list files by type, reads it into QuestionList entries, and decides
 * whether the word of a letter's picture begins with that letter. Unusable members turn into empty
 * fields, and an empty wordRule is what makes that decision fall back to comparing letters.
 */
#include "core/QuestionList.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/ruAlphabet.h"
#include "engine/resources.h"

namespace {

constexpr std::array<const char*, 6> kLists = {"music_zvuki.json",  "music.json",      "music_glasn.json",
                                               "music_soglas.json", "music_zvon.json", "music_gluxie.json"};

// The capital of a Russian letter; any other character as it is.
char16_t capital(char16_t c) {
  // The letters а to я lie in one unbroken run of codes at a fixed distance from their capitals; ё
  // stands outside that run and needs its own case.
  if (c >= u'а' && c <= u'я') return static_cast<char16_t>(c - (u'а' - u'А'));
  return c == u'ё' ? u'Ё' : c;
}

}  // namespace

std::string stringMember(const nlohmann::json& entry, const char* name) {
  if (!entry.is_object()) return {};
  auto it = entry.find(name);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool pictureWordStartsWithLetter(const QuestionList& letter) {
  // A stated rule settles it alone: anything but "starts_with" gives false.
  if (!letter.wordRule.empty()) return letter.wordRule == "starts_with";
  char16_t first = ruAlphabet::firstLetter(letter.Image_Name);
  // Two texts without a first letter would both give 0 and compare equal, so 0 is refused. Only
  // the word's letter is capitalised: "арбуз" matches "А", but Question has to be a capital
  // already.
  return first != 0 && capital(first) == ruAlphabet::firstLetter(letter.Question);
}

std::string letterListResource(int type) {
  return type >= 0 && type < static_cast<int>(kLists.size()) ? kLists[static_cast<size_t>(type)] : kLists[1];
}

std::vector<QuestionList> readLetterList(engine::Resources& resources, const std::string& resource) {
  auto json = resources.LoadJson(resource);
  if (!json) return {};  // the loader has said what is wrong with the file
  if (!json->is_array()) {
    resources.report(resource, "letter list " + resources.fileFor(resource, {}) + " is not a JSON array");
    return {};
  }
  std::vector<QuestionList> list;
  list.reserve(json->size());
  // An entry that is not an object still adds an item with empty fields, so positions match the
  // file.
  for (const auto& entry : *json) {
    QuestionList q;
    q.Image_Name = stringMember(entry, "image1");
    q.Question = stringMember(entry, "string1");
    q.wordRule = stringMember(entry, "word_rule");
    list.push_back(std::move(q));
  }
  return list;
}
