/*
 * Loads words.json, phrases.json and icons.json from one directory into a single ContentSource,
 * checking the entries as it goes. Each file gets its own Reader, which holds the parsed document
 * and reports problems with the file's path in front. The read functions walk the entries, fetch
 * members through the Reader and apply the rules that tie members together. The first broken rule
 * throws, so a caller never receives a partly filled result.
 */
#include "content_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content_error.h"
#include "files.h"

namespace content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Checked after a letter's whole word list has been read, so a word that breaks the letter's rule
// is reported before a list that is too short.
constexpr size_t min_words_per_letter = 4;

// Reads one JSON file and turns every missing or mistyped member into a ContentError naming it.
class Reader {
 public:
  // Only JSON errors are reworded here; an exception of another type from reading the file passes
  // through unchanged.
  explicit Reader(fs::path path) : path_(std::move(path)) {
    try {
      root_ = json::parse(read_file(path_));
    } catch (const json::exception& error) {
      fail(std::string("not valid JSON: ") + error.what());
    }
  }

  const json& root() const { return root_; }

  // The basis of the typed getters below. The presence check has to come first, since operator[]
  // on a const json object may not be used with a key that is absent. The result refers into the
  // parsed document and is valid only while this Reader lives.
  const json& member(const json& object, const std::string& name, const std::string& where) const {
    if (!object.is_object() || !object.contains(name)) fail(where + ": missing \"" + name + "\"");
    return object[name];
  }

  std::string text(const json& object, const std::string& name, const std::string& where) const {
    const json& value = member(object, name, where);
    if (!value.is_string()) fail(where + ": \"" + name + "\" is not a string");
    return value.get<std::string>();
  }

  // The element types are checked before the conversion, so a wrong one is reported with the
  // member's name and place instead of as a bare library exception. An empty array passes.
  std::vector<std::string> texts(const json& object, const std::string& name,
                                 const std::string& where) const {
    const json& value = member(object, name, where);
    if (!value.is_array() ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); }))
      fail(where + ": \"" + name + "\" is not an array of strings");
    return value.get<std::vector<std::string>>();
  }

  bool flag(const json& object, const std::string& name, const std::string& where) const {
    const json& value = member(object, name, where);
    if (!value.is_boolean()) fail(where + ": \"" + name + "\" is not true or false");
    return value.get<bool>();
  }

  std::map<std::string, std::string> text_map(const json& object, const std::string& name,
                                              const std::string& where) const {
    const json& value = member(object, name, where);
    if (!value.is_object() ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); }))
      fail(where + ": \"" + name + "\" is not an object of strings");
    return value.get<std::map<std::string, std::string>>();
  }

  const json& array(const json& object, const std::string& name, const std::string& where) const {
    const json& value = member(object, name, where);
    if (!value.is_array()) fail(where + ": \"" + name + "\" is not an array");
    return value;
  }

  // Being noreturn, it lets the getters go straight on to use a value after their check.
  [[noreturn]] void fail(const std::string& reason) const {
    throw ContentError(path_.string() + ": " + reason);
  }

 private:
  fs::path path_;
  json root_;
};

// Any rule other than "contains" is treated as "begins with". rfind with position 0 can match only
// at the start, so it tests the prefix without searching the rest of the word. The comparison is
// by bytes and case-sensitive, so the word and `lower` must be in the same case.
bool word_fits_letter(const std::string& word, const std::string& lower, const std::string& rule) {
  return rule == "contains" ? word.find(lower) != std::string::npos : word.rfind(lower, 0) == 0;
}

// The letter itself is read first, under a general label, so that later messages can say which
// letter they concern.
Letter read_letter(const Reader& reader, const json& entry) {
  Letter letter;
  letter.letter = reader.text(entry, "letter", "letter entry");
  const std::string where = "letter " + letter.letter;
  letter.lower = reader.text(entry, "lower", where);
  letter.name = reader.text(entry, "name", where);
  letter.vowel = reader.flag(entry, "vowel", where);
  // For a letter without a sound, `sound_phonemes` is not looked up and stays empty; with a sound,
  // the member is required.
  if (reader.flag(entry, "has_sound", where))
    letter.sound_phonemes = reader.text(entry, "sound_phonemes", where);
  const std::string rule = reader.text(entry, "word_rule", where);
  for (const json& word : reader.array(entry, "words", where)) {
    Word w{reader.text(word, "word", where), reader.text(word, "emoji", where)};
    if (!word_fits_letter(w.text, letter.lower, rule))
      reader.fail(where + ": the word \"" + w.text + "\" does not " +
                  (rule == "contains" ? "contain" : "begin with") + " \"" + letter.lower + "\"");
    letter.words.push_back(std::move(w));
  }
  letter.inside = rule == "contains";
  if (letter.words.size() < min_words_per_letter)
    reader.fail(where + ": has " + std::to_string(letter.words.size()) + " words, needs at least " +
                std::to_string(min_words_per_letter));
  return letter;
}

bool is_key(const std::string& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

bool has(const std::string& text, const char* placeholder) {
  return text.find(placeholder) != std::string::npos;
}

// Only absence is tolerated: a member that is present but not an array of strings still fails.
std::vector<std::string> optional_texts(const Reader& reader, const json& entry, const std::string& name,
                                        const std::string& where) {
  return entry.contains(name) ? reader.texts(entry, name, where) : std::vector<std::string>{};
}

// Reads one phrase and rejects combinations of placeholders and lists that contradict each other.
// The checks build on one another: once the {child} rules have passed, the later ones need to
// consider only {name}, {count} and "also".
Phrase read_phrase(const Reader& reader, const json& entry) {
  Phrase p;
  p.key = reader.text(entry, "key", "phrase");
  const std::string where = "phrase " + p.key;
  if (!is_key(p.key)) reader.fail(where + ": a key is made of a-z, 0-9 and _");
  p.text = reader.text(entry, "text", where);
  if (p.text.empty()) reader.fail(where + ": empty text");
  if (entry.contains("inside")) p.inside = reader.text(entry, "inside", where);
  if (entry.contains("voice")) {
    const std::string voice = reader.text(entry, "voice", where);
    if (voice != "ru" && voice != "en") reader.fail(where + ": the voice is \"ru\" or \"en\"");
    p.english = voice == "en";
  }
  p.also = optional_texts(reader, entry, "also", where);
  p.counts = optional_texts(reader, entry, "counts", where);
  p.names = optional_texts(reader, entry, "names", where);
  const bool per_letter = has(p.text, "{name}");
  // The two sides are equal exactly when one half of the pair is missing: {child} without names
  // makes both true, names without {child} makes both false. The {count} check below works the
  // same way.
  if (p.names.empty() == has(p.text, "{child}"))
    reader.fail(where + ": {child} in the text and a list of \"names\" come together");
  // A stray {count} without a "counts" list is not caught here but by the {count} check further
  // down.
  if (!p.names.empty() && (per_letter || !p.counts.empty() || !p.also.empty()))
    reader.fail(where + ": a phrase with {child} has no {name}, {count} or \"also\"");
  for (const std::string& name : p.names)
    if (name.empty() || name.find('/') != std::string::npos || name.find('.') != std::string::npos)
      reader.fail(where + ": \"" + name + "\" is not a first name");
  // A phrase may leave "inside" out even when its text has {name}; the rule applies only once it
  // is given.
  if (!p.inside.empty() && (!per_letter || !has(p.inside, "{name}")))
    reader.fail(where + ": \"inside\" belongs to a text with {name} and holds {name} too");
  if (p.counts.empty() == has(p.text, "{count}"))
    reader.fail(where + ": {count} in the text and a list of \"counts\" come together");
  if (!p.also.empty() && (per_letter || !p.counts.empty()))
    reader.fail(where + ": \"also\" names one file, so it belongs to a phrase that is made once");
  return p;
}

// Compares each pair once, with the later entry against those before it. Only `key` is compared;
// the names in `also` are not.
void check_unique_keys(const Reader& reader, const std::vector<Phrase>& phrases) {
  for (size_t i = 0; i < phrases.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (phrases[i].key == phrases[j].key) reader.fail("the key \"" + phrases[i].key + "\" is used twice");
}

// Guards against a list naming a letter that has no entry. It does not look for repeats, nor for
// letters that are in none of the lists.
void check_subset(const Reader& reader, const ContentSource& source, const std::vector<std::string>& list,
                  const std::string& name) {
  for (const auto& letter : list)
    if (std::none_of(source.letters.begin(), source.letters.end(),
                     [&](const Letter& l) { return l.letter == letter; }))
      reader.fail("\"" + name + "\" names \"" + letter + "\", which is not one of the letters");
}

// The letters must be loaded before the four lists are checked, because check_subset looks each
// listed name up in `source.letters`.
void read_words(const fs::path& path, ContentSource& source) {
  const Reader reader(path);
  const json& root = reader.root();
  for (const json& entry : reader.array(root, "letters", "top level"))
    source.letters.push_back(read_letter(reader, entry));
  source.vowels = reader.texts(root, "vowels", "top level");
  source.consonants = reader.texts(root, "consonants", "top level");
  source.voiced = reader.texts(root, "voiced", "top level");
  source.voiceless = reader.texts(root, "voiceless", "top level");
  // Each list travels with its JSON name so that a failure can say which one is wrong. The first
  // element is spelled out as a std::pair to give the braced ones after it their type.
  for (const auto& [list, name] : {std::pair{&source.vowels, "vowels"},
                                   {&source.consonants, "consonants"},
                                   {&source.voiced, "voiced"},
                                   {&source.voiceless, "voiceless"}})
    check_subset(reader, source, *list, name);
  for (const json& entry : reader.array(root, "stickers", "top level"))
    source.stickers.push_back({reader.text(entry, "name", "sticker"), reader.text(entry, "emoji", "sticker"),
                               reader.text(entry, "sound_word", "sticker")});
  // Optional: without it the map stays empty.
  if (root.contains("pronunciation"))
    source.pronunciation = reader.text_map(root, "pronunciation", "top level");
}

void read_phrases(const fs::path& path, ContentSource& source) {
  const Reader reader(path);
  for (const json& entry : reader.array(reader.root(), "phrases", "top level"))
    source.phrases.push_back(read_phrase(reader, entry));
  // Runs once the whole table is loaded, since a repeated key can stand anywhere in it.
  check_unique_keys(reader, source.phrases);
}

void read_icons(const fs::path& path, ContentSource& source) {
  const Reader reader(path);
  // Braced initialisers are evaluated left to right, so `name` is fetched first and an entry that
  // is not an object fails there. A missing "faded" means false, while one that is present must be
  // a boolean.
  for (const json& entry : reader.array(reader.root(), "icons", "top level"))
    source.icons.push_back({reader.text(entry, "name", "icon"), reader.text(entry, "emoji", "icon"),
                            entry.contains("faded") && reader.flag(entry, "faded", "icon")});
}

}  // namespace

ContentSource load_content_source(const fs::path& source_dir) {
  ContentSource source;
  read_words(source_dir / "words.json", source);
  read_phrases(source_dir / "phrases.json", source);
  read_icons(source_dir / "icons.json", source);
  return source;
}

}  // namespace content
