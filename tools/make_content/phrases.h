#pragma once
// The phrase table made into clips: a phrase with {name} once per letter, one with {count} once per
// count, under "Music/Say/<key>[/<count>][/<letter>]".
#include <string>
#include <vector>

#include "content_source.h"

namespace content {

struct SpokenPhrase {
  std::vector<std::string> resources;  // "Music/Say/...", then the older names of the phrase
  std::string text;                    // what is said, placeholders filled in
  bool english = false;
};

std::vector<SpokenPhrase> spoken_phrases(const ContentSource& source);

// The Russian plural form for n: one (1, 21, 101), few (2-4, 22-24) or many (0, 5-20, 25-30, 11-14).
const std::string& plural_form(int n, const std::string& one, const std::string& few,
                               const std::string& many);

// Every "{one|few|many}" in the text becomes its form for n.
std::string fill_plurals(const std::string& text, int n);

}  // namespace content
