#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

// One letter of the talking alphabet's current list.
struct QuestionList {
  std::string Question;    // the letter; also the stem of its sound and picture names
  std::string Image_Name;  // picture name for the song panel and the guess-the-picture bubble
  std::string Text_Name;   // text resource of the song panel; the loader leaves it empty
  std::string wordRule;    // how the letter's words hold it: "starts_with" or "contains"; empty when unsaid
  bool Down = false;       // the selected letter: tapped last and not tapped again since
  int Views = 0;           // taps on its button before the latest one
  bool scrit = false;      // hidden in the grid
};

// The six letter lists by type: 0 all letters as sounds, 1 all letters as names, 2 vowels, 3 consonants,
// 4 voiced, 5 voiceless. Any other type names the list of type 1.
std::string letterListResource(int type);

// Whether the word of the letter's picture begins with the letter: its words' rule says so, or, for a list
// that names no rule, the word's first letter is the letter.
bool pictureWordStartsWithLetter(const QuestionList& letter);

// The text under `name` in a list entry; empty when the entry is not an object or the member is missing or
// not a string.
std::string stringMember(const nlohmann::json& entry, const char* name);

// The entries of a letter list (a JSON array of {"string1": letter, "image1": picture name, "word_rule":
// rule}) in file order.
// A member that is missing or not a string leaves its field empty. A list that is missing or not an array
// gives no entries and a line on stderr.
std::vector<QuestionList> readLetterList(engine::Resources& resources, const std::string& resource);
