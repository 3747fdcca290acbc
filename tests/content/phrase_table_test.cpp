// The phrase table: Russian plurals, one clip per letter and per count, and the table's checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content_error.h"
#include "content_source.h"
#include "phrases.h"

namespace {

namespace fs = std::filesystem;
using namespace content;

// The last two digits are looked at first: 11 to 14 take the third form whatever their last digit.
// Otherwise a last digit of 1 takes the first form, 2 to 4 the second, and 0 or 5 the third. So
// 101 gives "игра" but 111 gives "игр", and 184 ends in 4 and gives "игры".
TEST(RussianPlural, PicksOneFewOrManyByTheLastTwoDigits) {
  struct Case {
    int n;
    const char* form;
  };
  for (auto c : {Case{0, "игр"}, Case{1, "игра"}, Case{2, "игры"}, Case{4, "игры"}, Case{5, "игр"},
                 Case{11, "игр"}, Case{12, "игр"}, Case{14, "игр"}, Case{21, "игра"}, Case{22, "игры"},
                 Case{25, "игр"}, Case{101, "игра"}, Case{111, "игр"}, Case{184, "игры"}})
    EXPECT_EQ(plural_form(c.n, "игра", "игры", "игр"), c.form) << c.n;
  // Braces with bars hold the three plural forms, and 5 picks the third. {name} has no bars, so it
  // must come through untouched, still there to be filled in.
  EXPECT_EQ(fill_plurals("{звезда|звезды|звёзд} и {name}", 5), "звёзд и {name}");
}

// Sets just the fields these phrases depend on and leaves the rest at their defaults. A true
// `inside` makes a phrase take its second text where it has one, as "find" does for Ь.
Letter letter(const char* capital, const char* name, bool inside) {
  Letter l;
  l.letter = capital;
  l.name = name;
  l.inside = inside;
  return l;
}

// The key path is built as Music/Say/key, then the count, then the letter or the child's name,
// each part present only if the text uses it. A phrase with two counts and two letters therefore
// makes four clips.
TEST(PhraseTable, APhraseIsMadeOncePerLetterPerCountAndPerNameUnderItsKey) {
  ContentSource source;
  source.letters = {letter("Б", "бэ", false), letter("Ь", "мягкий знак", true)};
  // The fields are filled by position: key, text, the text for inside letters, a flag, further
  // resources, counts and names. Reordering the struct's fields would break these rows or shift
  // their values.
  source.phrases = {
      {"where", "Где буква?", "", false, {"Music/gdebukva"}, {}, {}},
      {"find", "Найди слово на букву {name}.", "Найди слово с буквой {name}.", false, {}, {}, {}},
      {"left", "Осталось пройти {count} {игру|игры|игр}.", "", false, {}, {"одну", "две"}, {}},
      {"open", "Ещё {count} {игра|игры|игр} до буквы {name}.", "", false, {}, {"одна", "две"}, {}},
      {"hello", "Привет, {child}!", "", false, {}, {}, {"Аня", "Ваня"}},
  };
  std::vector<std::pair<std::vector<std::string>, std::string>> made;
  // Vectors compare element by element, so the order of the clips is checked along with their
  // content: phrases in table order, and within "open" all counts for Б before those for Ь.
  for (const auto& p : spoken_phrases(source)) made.push_back({p.resources, p.text});
  // The path carries the count's place in the list, starting at 1, while the text carries its
  // word. The same number picks the plural: "две" is second, so the clip is left/2 and the form is
  // "игры".
  const decltype(made) expected = {
      {{"Music/Say/where", "Music/gdebukva"}, "Где буква?"},
      {{"Music/Say/find/Б"}, "Найди слово на букву бэ."},
      {{"Music/Say/find/Ь"}, "Найди слово с буквой мягкий знак."},
      {{"Music/Say/left/1"}, "Осталось пройти одну игру."},
      {{"Music/Say/left/2"}, "Осталось пройти две игры."},
      {{"Music/Say/open/1/Б"}, "Ещё одна игра до буквы бэ."},
      {{"Music/Say/open/2/Б"}, "Ещё две игры до буквы бэ."},
      {{"Music/Say/open/1/Ь"}, "Ещё одна игра до буквы мягкий знак."},
      {{"Music/Say/open/2/Ь"}, "Ещё две игры до буквы мягкий знак."},
      {{"Music/Say/hello/Аня"}, "Привет, Аня!"},
      {{"Music/Say/hello/Ваня"}, "Привет, Ваня!"},
  };
  EXPECT_EQ(made, expected);
}

// A content folder with one letter and the given phrase table.
class PhraseTableFile : public ::testing::Test {
 protected:
  // The process id in the folder's name keeps test processes running side by side apart. The words
  // and icons written here load without error, so an error in a test comes from the phrase table
  // it supplies.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bukva_phrases_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    write("words.json", R"({"letters": [{"letter": "Б", "lower": "б", "name": "бэ", "vowel": false,
        "has_sound": true, "sound_phonemes": "b", "word_rule": "starts_with", "words": [
        {"word": "банан", "emoji": "🍌"}, {"word": "бабочка", "emoji": "🦋"},
        {"word": "барабан", "emoji": "🥁"}, {"word": "бантик", "emoji": "🎀"}]}],
        "vowels": [], "consonants": ["Б"], "voiced": ["Б"], "voiceless": [], "stickers": []})");
    write("icons.json", R"({"icons": []})");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary, closed at the end of the statement, so the whole text is in the
  // file before the loader reads it. An earlier file of that name is replaced.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  // The error that loading the folder with this table gives, or "" when it loads.
  std::string error_with(const std::string& phrases) {
    // The entries go between the array's brackets as they are, so one string may hold several
    // entries parted by commas. The case of the key used twice relies on this.
    write("phrases.json", R"({"phrases": [)" + phrases + "]}");
    // An exception of another type is not turned into text here; it leaves the helper and fails
    // the test.
    try {
      load_content_source(dir_);
      return "";
    } catch (const ContentError& error) {
      return error.what();
    }
  }

  fs::path dir_;
};

TEST_F(PhraseTableFile, ABrokenEntryIsReportedWithItsFileAndKey) {
  struct Case {
    const char* entries;
    const char* reason;
  };
  // Each reason is a piece of the expected message, not the whole, so the wording around it may
  // change without touching this table.
  const Case cases[] = {
      {R"({"key": "Bad key", "text": "Привет"})", "a key is made of"},
      {R"({"key": "hello"})", "phrase hello: missing \"text\""},
      {R"({"key": "hello", "text": ""})", "phrase hello: empty text"},
      {R"({"key": "left", "text": "Осталось {count}"})", "phrase left: {count}"},
      {R"({"key": "left", "text": "Осталось", "counts": ["одну"]})", "phrase left: {count}"},
      {R"({"key": "find", "text": "Найди", "inside": "Найди с буквой {name}"})", "phrase find: \"inside\""},
      {R"({"key": "find", "text": "Найди {name}", "also": ["Music/x"]})", "phrase find: \"also\""},
      {R"({"key": "hi", "text": "Hi", "voice": "de"})", "phrase hi: the voice"},
      {R"({"key": "hi", "text": "Привет, {child}!"})", "phrase hi: {child}"},
      {R"({"key": "hi", "text": "Привет!", "names": ["Аня"]})", "phrase hi: {child}"},
      {R"({"key": "hi", "text": "Привет, {child}!", "names": ["../x"]})", "is not a first name"},
      {R"({"key": "hi", "text": "Привет"}, {"key": "hi", "text": "Здравствуй"})", "\"hi\" is used twice"},
  };
  for (const auto& c : cases) {
    const std::string error = error_with(c.entries);
    EXPECT_NE(error.find("phrases.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.entries << "\n" << error;
  }
  // The counterpart to the broken entries: with the same words and icons a good entry loads, and
  // "also" is accepted when the text makes a single clip, unlike the {name} case above.
  EXPECT_EQ(error_with(R"({"key": "hi", "text": "Привет", "also": ["Music/hi"]})"), "");
}

}  // namespace
