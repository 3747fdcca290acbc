#include "content_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content_error.h"
#include "files.h"

namespace content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr size_t min_words_per_letter = 4;

// Reads one JSON file and turns every missing or mistyped member into a ContentError naming it.
class Reader {
 public:
  explicit Reader(fs::path path) : path_(std::move(path)) {
    try {
      root_ = json::parse(read_file(path_));
    } catch (const json::exception& error) {
      fail(std::string("not valid JSON: ") + error.what());
    }
  }

  const json& root() const { return root_; }

  const json& member(const json& object, const std::string& name, const std::string& where) const {
    if (!object.is_object() || !object.contains(name)) fail(where + ": missing \"" + name + "\"");
    return object[name];
  }

  std::string text(const json& object, const std::string& name, const std::string& where) const {
    const json& value = member(object, name, where);
    if (!value.is_string()) fail(where + ": \"" + name + "\" is not a string");
    return value.get<std::string>();
  }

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

  [[noreturn]] void fail(const std::string& reason) const {
    throw ContentError(path_.string() + ": " + reason);
  }

 private:
  fs::path path_;
  json root_;
};

bool word_fits_letter(const std::string& word, const std::string& lower, const std::string& rule) {
  return rule == "contains" ? word.find(lower) != std::string::npos : word.rfind(lower, 0) == 0;
}

Letter read_letter(const Reader& reader, const json& entry) {
  Letter letter;
  letter.letter = reader.text(entry, "letter", "letter entry");
  const std::string where = "letter " + letter.letter;
  letter.lower = reader.text(entry, "lower", where);
  letter.name = reader.text(entry, "name", where);
  letter.vowel = reader.flag(entry, "vowel", where);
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
  if (letter.words.size() < min_words_per_letter)
    reader.fail(where + ": has " + std::to_string(letter.words.size()) + " words, needs at least " +
                std::to_string(min_words_per_letter));
  return letter;
}

std::vector<NamedText> named_texts(const Reader& reader, const json& object,
                                   const std::vector<std::string>& keys, const std::string& where) {
  std::vector<NamedText> out;
  for (const auto& key : keys) out.push_back({key, reader.text(object, key, where)});
  return out;
}

Phrases read_phrases(const Reader& reader, const json& phrases) {
  const std::string where = "phrases";
  Phrases p;
  p.where_is_letter = reader.text(phrases, "where_is_letter", where);
  p.what_in_picture = reader.text(phrases, "what_in_picture", where);
  p.what_in_picture_en = reader.text(phrases, "what_in_picture_en", where);
  p.try_again = reader.text(phrases, "bad", where);
  p.modes =
      named_texts(reader, reader.member(phrases, "modes", where),
                  {"sounds", "letters", "vowels", "consonants", "voiced", "voiceless"}, "phrases.modes");
  p.praise = reader.texts(phrases, "praise", where);
  p.games = named_texts(reader, reader.member(phrases, "games", where),
                        {"trace", "find_all", "find_word", "scratch"}, "phrases.games");
  p.new_sticker = reader.text(phrases, "new_sticker", where);
  p.sticker_board = reader.text(phrases, "sticker_board", where);
  return p;
}

void check_subset(const Reader& reader, const ContentSource& source, const std::vector<std::string>& list,
                  const std::string& name) {
  for (const auto& letter : list)
    if (std::none_of(source.letters.begin(), source.letters.end(),
                     [&](const Letter& l) { return l.letter == letter; }))
      reader.fail("\"" + name + "\" names \"" + letter + "\", which is not one of the letters");
}

void read_words(const fs::path& path, ContentSource& source) {
  const Reader reader(path);
  const json& root = reader.root();
  for (const json& entry : reader.array(root, "letters", "top level"))
    source.letters.push_back(read_letter(reader, entry));
  source.vowels = reader.texts(root, "vowels", "top level");
  source.consonants = reader.texts(root, "consonants", "top level");
  source.voiced = reader.texts(root, "voiced", "top level");
  source.voiceless = reader.texts(root, "voiceless", "top level");
  for (const auto& [list, name] : {std::pair{&source.vowels, "vowels"},
                                   {&source.consonants, "consonants"},
                                   {&source.voiced, "voiced"},
                                   {&source.voiceless, "voiceless"}})
    check_subset(reader, source, *list, name);
  source.phrases = read_phrases(reader, reader.member(root, "phrases", "top level"));
  for (const json& entry : reader.array(root, "stickers", "top level"))
    source.stickers.push_back({reader.text(entry, "name", "sticker"), reader.text(entry, "emoji", "sticker"),
                               reader.text(entry, "sound_word", "sticker")});
  if (root.contains("pronunciation"))
    source.pronunciation = reader.text_map(root, "pronunciation", "top level");
}

void read_icons(const fs::path& path, ContentSource& source) {
  const Reader reader(path);
  for (const json& entry : reader.array(reader.root(), "icons", "top level"))
    source.icons.push_back({reader.text(entry, "name", "icon"), reader.text(entry, "emoji", "icon"),
                            entry.contains("faded") && reader.flag(entry, "faded", "icon")});
}

}  // namespace

ContentSource load_content_source(const fs::path& source_dir) {
  ContentSource source;
  read_words(source_dir / "words.json", source);
  read_icons(source_dir / "icons.json", source);
  return source;
}

}  // namespace content
