/*
 * Turns the phrase table into the list of clips to speak. spoken_phrases expands a phrase by its
 * names alone, or by the letters when its text holds {name}, and passes what has no names to
 * add_counted, which multiplies it by the counts. Plural forms are filled in there, once the
 * number is known.
 */
#include "phrases.h"

#include <cstdlib>

namespace content {

namespace {

const std::string say_folder = "Music/Say/";

// The search resumes after the inserted value, so a value that holds the placeholder itself is not
// expanded again. The placeholder must not be empty.
std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// One clip per count, or one clip when the phrase has no count.
void add_counted(std::vector<SpokenPhrase>& out, const Phrase& phrase, const std::string& text,
                 const std::string& resource) {
  if (phrase.counts.empty()) {
    std::vector<std::string> resources{resource};
    resources.insert(resources.end(), phrase.also.begin(), phrase.also.end());
    out.push_back({resources, text, phrase.english});
    return;
  }
  for (size_t i = 0; i < phrase.counts.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const std::string counted = fill_plurals(replaced(text, "{count}", phrase.counts[i]), n);
    // The count goes between the key and the letter: with key "find" and n = 2, "Music/Say/find/А"
    // becomes "Music/Say/find/2/А". This relies on the resource starting with the folder and key.
    const std::string folder = say_folder + phrase.key + "/" + std::to_string(n);
    out.push_back({{folder + resource.substr((say_folder + phrase.key).size())}, counted, phrase.english});
  }
}

}  // namespace

// Returns one of its arguments by reference, so a result picked from temporaries lives only until
// the end of the calling expression.
const std::string& plural_form(int n, const std::string& one, const std::string& few,
                               const std::string& many) {
  const int last_two = std::abs(n) % 100, last = last_two % 10;
  // Tested before the last digit: 112 ends in 12 and takes many, while 22 goes on to few.
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

std::string fill_plurals(const std::string& text, int n) {
  std::string out;
  size_t from = 0;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
    const size_t close = text.find('}', open);
    const std::string inner = text.substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
    const size_t bar = inner.find('|'), bar2 = inner.find('|', bar + 1);
    // A brace that opens no three-way choice is copied as it stands, and the scan goes on right
    // after it.
    if (close == std::string::npos || bar == std::string::npos || bar2 == std::string::npos) {
      out += text.substr(from, open + 1 - from);
      from = open + 1;
      continue;
    }
    out += text.substr(from, open - from);
    out +=
        plural_form(n, inner.substr(0, bar), inner.substr(bar + 1, bar2 - bar - 1), inner.substr(bar2 + 1));
    from = close + 1;
  }
  return out + text.substr(from);
}

std::vector<SpokenPhrase> spoken_phrases(const ContentSource& source) {
  std::vector<SpokenPhrase> out;
  for (const Phrase& phrase : source.phrases) {
    const std::string resource = say_folder + phrase.key;
    for (const std::string& name : phrase.names)
      out.push_back({{resource + "/" + name}, replaced(phrase.text, "{child}", name), phrase.english});
    if (!phrase.names.empty()) continue;
    if (phrase.text.find("{name}") == std::string::npos) {
      add_counted(out, phrase, phrase.text, resource);
      continue;
    }
    for (const Letter& letter : source.letters) {
      const std::string& text = letter.inside && !phrase.inside.empty() ? phrase.inside : phrase.text;
      add_counted(out, phrase, replaced(text, "{name}", letter.name), resource + "/" + letter.letter);
    }
  }
  return out;
}

}  // namespace content
