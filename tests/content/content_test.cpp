// Checks the generated content folder: every resource that the letter lists, the level data,
// the sticker list, the letter naming rules and the fixed names point at exists and is a valid
// Ogg Vorbis clip or PNG, and the lists hold what the games rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/PathGames.h"
#include "core/ruAlphabet.h"
#include "engine/resources.h"
#include "engine/sound_info.h"
#include "pcm.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path content_dir = BUKVA_CONTENT_DIR;

// Strings, not chars, because a Cyrillic letter takes two bytes in UTF-8. The order matters: the
// index of a letter here also picks its lower-case form below and its level in levels.json.
const std::vector<std::string> alphabet = {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й",
                                           "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                           "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};
const std::vector<std::string> lower_alphabet = {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й",
                                                 "к", "л", "м", "н", "о", "п", "р", "с", "т", "у", "ф",
                                                 "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я"};

// A file that cannot be opened yields an empty string rather than an error, so callers notice a
// missing file by its size or content.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Reads four bytes, highest first: 00 00 01 00 gives 256. The cast keeps a byte of 0x80 or more
// from being sign-extended and spoiling the higher bits. The caller makes sure that at + 4 bytes
// exist.
std::uint32_t big_endian(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A mono Ogg Vorbis clip whose length the game reads from its headers as libsndfile decodes it, with
// some sound in it and nothing beyond full scale.
::testing::AssertionResult is_clip(const std::string& resource) {
  // Resources are named without an extension, relative to the content folder; the checkers add
  // .ogg, .png or .jpg themselves.
  const fs::path path = content_dir / (resource + ".ogg");
  auto fail = [&](const std::string& why) {
    return ::testing::AssertionFailure() << path.string() << ": " << why;
  };
  engine::AudioClip clip;
  if (!engine::readOggVorbisInfo(path.string(), clip)) return fail("missing or not Ogg Vorbis");
  if (clip.channels != 1) return fail("not mono");
  if (clip.frequency != 22050 && clip.frequency != 44100) return fail("rate " + std::to_string(clip.frequency));
  content::Pcm pcm;
  try {
    // Decoding can throw on a damaged file whose headers still read well; catching it turns the
    // exception into a failure that names the path.
    pcm = content::read_wav(path);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  if (pcm.samples.size() != static_cast<size_t>(clip.samples))
    return fail("its headers say " + std::to_string(clip.samples) + " samples, it decodes to " +
                std::to_string(pcm.samples.size()));
  float peak = 0;
  for (float sample : pcm.samples) peak = std::max(peak, std::abs(sample));
  // The peak is on a scale where 1.0 is full, so a clip that never rises above about -30 dB counts
  // as silent.
  if (peak < 0.03f) return fail("silent");
  if (peak > 1.0f) return fail("beyond full scale");
  return ::testing::AssertionSuccess();
}

// An 8-bit RGBA PNG, of the given size when one is given.
::testing::AssertionResult is_png(const std::string& resource, int size = 0, int height = 0) {
  const fs::path path = content_dir / (resource + ".png");
  const std::string b = read_bytes(path);
  auto fail = [&](const std::string& why) {
    return ::testing::AssertionFailure() << path.string() << ": " << why;
  };
  // 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 of length, 4 of type, 13 of
  // data and 4 of checksum. Checking this first keeps the fixed offsets below in range. compare()
  // returns nonzero on a difference, so each such term is true for a bad file.
  if (b.size() < 33 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") || b.compare(12, 4, "IHDR"))
    return fail("missing or not a PNG");
  // In IHDR, byte 24 is the bit depth and byte 25 the colour type, where 6 means truecolour with
  // alpha.
  if (b[24] != 8 || b[25] != 6) return fail("not 8-bit RGBA");
  const std::uint32_t w = big_endian(b, 16), h = big_endian(b, 20);
  // A size of 0 accepts any dimensions, and a height of 0 asks for a square, so is_png(name, 256)
  // demands 256x256.
  if (size > 0 &&
      (w != static_cast<std::uint32_t>(size) || h != static_cast<std::uint32_t>(height ? height : size)))
    return fail("size " + std::to_string(w) + "x" + std::to_string(h));
  return ::testing::AssertionSuccess();
}

// A baseline or progressive JPEG of the given size.
::testing::AssertionResult is_jpeg(const std::string& resource, int width, int height) {
  const fs::path path = content_dir / (resource + ".jpg");
  int w = 0, h = 0;
  if (!engine::readJpegSize(path.string(), w, h))
    return ::testing::AssertionFailure() << path.string() << ": missing or not a JPEG";
  if (w != width || h != height)
    return ::testing::AssertionFailure() << path.string() << ": size " << w << "x" << h;
  return ::testing::AssertionSuccess();
}

json read_json(const std::string& name) {
  const std::string text = read_bytes(content_dir / name);
  // The false turns parse exceptions off: a missing or malformed file gives a discarded value,
  // which is neither an array nor an object, so the is_array() and contains() checks of the tests
  // report it.
  return json::parse(text, nullptr, false);
}

std::vector<std::string> letters_of(const json& list) {
  std::vector<std::string> letters;
  // An entry without string1 adds an empty string, so the result keeps the length and order of the
  // list and a gap shows up in comparisons.
  for (const json& entry : list) letters.push_back(entry.value("string1", ""));
  return letters;
}

// Order and repeats are lost here, so a comparison of sets says nothing about duplicates in a
// list; the entry counts are checked separately.
std::set<std::string> as_set(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

TEST(LetterLists, HoldTheLettersTheGamesCountOn) {
  // The counts fit together: 10 vowels, 21 consonants and the two signs make 33, and 11 voiced
  // with 10 voiceless make the 21.
  const std::pair<const char*, size_t> lists[] = {{"music_zvuki.json", 33}, {"music.json", 33},
                                                  {"music_glasn.json", 10}, {"music_soglas.json", 21},
                                                  {"music_zvon.json", 11},  {"music_gluxie.json", 10}};
  for (const auto& [file, count] : lists) {
    SCOPED_TRACE(file);
    const json list = read_json(file);
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), count);
    for (const json& entry : list) {
      EXPECT_NE(std::find(alphabet.begin(), alphabet.end(), entry.value("string1", "")), alphabet.end())
          << entry;
      EXPECT_FALSE(entry.value("image1", "").empty()) << entry;
    }
  }
  // Comparing the vectors themselves also fixes the order and rules out a repeated letter, which
  // the count and the membership check would let through.
  EXPECT_EQ(letters_of(read_json("music_zvuki.json")), alphabet);
  EXPECT_EQ(letters_of(read_json("music.json")), alphabet);
}

// Guess the picture asks only for letters under the "starts_with" rule: their picture's word begins with
// them. Ъ, Ы and Ь begin no word of a child's.
TEST(LetterLists, NameTheWordRuleOfEveryLetter) {
  for (const json& entry : read_json("music_zvuki.json")) {
    SCOPED_TRACE(entry.dump());
    const std::string letter = entry.value("string1", "");
    const std::string rule = entry.value("word_rule", "");
    ASSERT_TRUE(rule == "starts_with" || rule == "contains");
    // The list gives the letter in upper case but image1 in lower case, so the position in one
    // alphabet picks the letter in the other: Б is at 1, which gives б.
    const auto at = std::find(alphabet.begin(), alphabet.end(), letter) - alphabet.begin();
    const std::string& lower = lower_alphabet[static_cast<size_t>(at)];
    if (rule == "starts_with") {
      // rfind with position 0 can match only at the very start, so this is a prefix test.
      EXPECT_EQ(entry.value("image1", "").rfind(lower, 0), 0u);
    }
    // The rule works one way: a letter that begins no word must be "contains", but another letter
    // may be "contains" too.
    if (ruAlphabet::beginsNoWord(letter)) {
      EXPECT_EQ(rule, "contains");
    }
  }
}

TEST(LetterLists, SplitTheAlphabetIntoVowelsAndVoicedAndVoicelessConsonants) {
  const auto vowels = as_set(letters_of(read_json("music_glasn.json")));
  const auto consonants = as_set(letters_of(read_json("music_soglas.json")));
  const auto voiced = as_set(letters_of(read_json("music_zvon.json")));
  const auto voiceless = as_set(letters_of(read_json("music_gluxie.json")));
  // Built from the game's own isVowel, so the list file and the code cannot drift apart unnoticed.
  std::set<std::string> alphabetVowels;
  for (const auto& letter : alphabet)
    if (ruAlphabet::isVowel(letter)) alphabetVowels.insert(letter);
  EXPECT_EQ(vowels, alphabetVowels);
  EXPECT_EQ(vowels.size(), 10u);
  std::set<std::string> rest = as_set(alphabet);
  for (const auto& letter : vowels) rest.erase(letter);
  rest.erase("Ъ");
  rest.erase("Ь");
  EXPECT_EQ(consonants, rest);
  EXPECT_EQ(voiced, (std::set<std::string>{"Б", "В", "Г", "Д", "Ж", "З", "Й", "Л", "М", "Н", "Р"}));
  std::set<std::string> both = voiced;
  both.insert(voiceless.begin(), voiceless.end());
  // An equal union shows that no consonant is left out, and the sizes adding up show that none is
  // in both lists: one shared letter would make the sum one more than the 21 of the union.
  EXPECT_EQ(both, consonants);
  EXPECT_EQ(voiced.size() + voiceless.size(), consonants.size());
}

TEST(LetterResources, EveryLetterHasItsSoundsNameWordsAndPictures) {
  for (const auto& letter : alphabet) {
    SCOPED_TRACE(letter);
    // The empty suffix is the letter's sound and "0" its name, the pair that the next test
    // compares.
    for (const char* suffix : {"", "0", "1", "2"}) EXPECT_TRUE(is_clip("Music/" + letter + suffix));
    for (const char* suffix : {"1b", "2b", "1", "2"}) EXPECT_TRUE(is_png("Sprites/" + letter + suffix, 256));
  }
}

// A consonant's sound clip must not be its name ("бэ"); Ъ and Ь, which have no sound, say their
// names. (A vowel's sound and name are the same.)
TEST(LetterResources, ConsonantSoundsDifferFromTheirNamesAndTheSignsSayTheirNames) {
  const auto vowels = as_set(letters_of(read_json("music_glasn.json")));
  for (const auto& letter : alphabet) {
    if (vowels.count(letter)) continue;
    // The files are compared byte for byte, so the two clips of Ъ, and those of Ь, must be
    // identical files; the same speech encoded differently would fail.
    const bool same = read_bytes(content_dir / ("Music/" + letter + ".ogg")) ==
                      read_bytes(content_dir / ("Music/" + letter + "0.ogg"));
    EXPECT_EQ(same, letter == "Ъ" || letter == "Ь") << letter;
  }
}

TEST(LetterResources, EveryListPictureHasItsPanelPictureBubbleAndWord) {
  for (const char* file : {"music_zvuki.json", "music.json", "music_glasn.json", "music_soglas.json",
                           "music_zvon.json", "music_gluxie.json"}) {
    for (const json& entry : read_json(file)) {
      // One name leads to three resources: the 512-pixel picture, the 256-pixel one with "1"
      // added, and the clip of the word.
      const std::string image = entry.value("image1", "");
      SCOPED_TRACE(std::string(file) + " " + image);
      EXPECT_TRUE(is_png("Sprites/" + image, 512));
      EXPECT_TRUE(is_png("Sprites/" + image + "1", 256));
      EXPECT_TRUE(is_clip("Music/" + image));
    }
  }
}

TEST(Levels, OneLevelPerLetterWithWordsOfThatLetterAndTheirResources) {
  const json levels = read_json("levels.json");
  ASSERT_TRUE(levels.contains("levels"));
  // Fatal, because the loop indexes the levels by the position of the letter.
  ASSERT_EQ(levels["levels"].size(), alphabet.size());
  for (size_t i = 0; i < alphabet.size(); ++i) {
    const json& level = levels["levels"][i];
    SCOPED_TRACE(alphabet[i]);
    EXPECT_EQ(level.value("word", ""), alphabet[i]);
    const auto words = level.value("words", std::vector<std::string>{});
    EXPECT_GE(words.size(), 4u);
    // The three arrays run parallel to words, entry k of each belonging to word k. A missing field
    // counts as empty, and the assertion stops the test before the loop below can index past an
    // end.
    for (const char* field : {"sprites", "wordName", "Voicing"})
      ASSERT_EQ(level.value(field, json::array()).size(), words.size()) << field;
    const bool inside = level.value("wordRule", "") == "contains";
    EXPECT_EQ(inside, alphabet[i] == "Й" || alphabet[i] == "Ъ" || alphabet[i] == "Ы" || alphabet[i] == "Ь");
    for (size_t k = 0; k < words.size(); ++k) {
      // find gives a byte position. UTF-8 never matches in the middle of a character, so 0 means
      // that the word begins with the letter, and any other hit is good enough only for the
      // "contains" levels.
      const size_t at = words[k].find(lower_alphabet[i]);
      EXPECT_TRUE(inside ? at != std::string::npos : at == 0) << words[k];
      // These paths already carry their folder, unlike the names in the letter lists, so nothing
      // is put in front of them.
      EXPECT_TRUE(is_png(level["sprites"][k].get<std::string>(), 256));
      EXPECT_TRUE(is_clip(level["wordName"][k].get<std::string>()));
      EXPECT_TRUE(is_clip(level["Voicing"][k].get<std::string>()));
    }
    const auto colour = level.value("backGroundColor", std::vector<double>{});
    ASSERT_EQ(colour.size(), 4u);
    for (double c : colour) EXPECT_TRUE(c >= 0 && c <= 1) << c;
    EXPECT_EQ(colour[3], 1.0);
    // Only neighbouring levels have to differ; a colour may come back later on.
    if (i > 0) {
      EXPECT_NE(colour, levels["levels"][i - 1].value("backGroundColor", std::vector<double>{}));
    }
  }
}

// The longest run of 10 ms frames more than 40 dB below the clip's peak (heard as silence).
double longest_silence(const content::Pcm& pcm) {
  // At 22050 Hz a frame is about 220 samples. Frames follow one another without overlap, and an
  // incomplete one at the end is left out.
  const size_t frame = pcm.index_at(0.01);
  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
  int run = 0, longest = 0;
  for (size_t start = 0; start + frame <= pcm.samples.size(); start += frame) {
    double energy = 0;
    for (size_t i = start; i < start + frame; ++i) energy += pcm.samples[i] * pcm.samples[i];
    // The RMS of the frame is held against a hundredth of the peak, which is the 40 dB. In a clip
    // of pure zeros 0 < 0 is false, so no frame counts as quiet and the result is 0.
    const bool quiet = std::sqrt(energy / frame) < peak * 0.01;
    // A single louder frame starts the count again, so pauses are not added together. Quiet at the
    // start or end of the clip counts like any other.
    run = quiet ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest * 0.01;
}

TEST(Levels, TheLetterAndTheWordOfAVoicingClipHaveAShortPauseBetweenThem) {
  // The document is kept in a variable because the loop walks a part of it; taking ["levels"] from
  // a temporary would leave a reference to a destroyed object.
  const json levels = read_json("levels.json");
  for (const json& level : levels["levels"])
    for (const json& voicing : level["Voicing"]) {
      const std::string resource = voicing.get<std::string>();
      const double pause = longest_silence(content::read_wav(content_dir / (resource + ".ogg")));
      // Measured in 10 ms frames, the limits mean 25 to 40 quiet frames in a row. The upper one
      // also catches a longer silence anywhere else in the clip.
      EXPECT_GE(pause, 0.25) << resource;
      EXPECT_LE(pause, 0.4) << resource;
    }
}

TEST(Stickers, EveryStickerHasItsPicturesAndSounds) {
  const json stickers = read_json("stickers.json");
  ASSERT_TRUE(stickers.is_array());
  EXPECT_FALSE(stickers.empty());
  for (size_t n = 0; n < stickers.size(); ++n) {
    SCOPED_TRACE(n);
    const json& sticker = stickers[n];
    // A sticker's picture is numbered by its place in the list, so entry 3 must name Stickers/3;
    // moving an entry means renaming its picture.
    EXPECT_EQ(sticker.value("sprite", ""), "Stickers/" + std::to_string(n));
    for (const char* picture : {"sprite", "place", "shadow"})
      EXPECT_TRUE(is_png(sticker.value(picture, ""), 256));
    for (const char* sound : {"nameSfx", "soundSfx"}) EXPECT_TRUE(is_clip(sticker.value(sound, "")));
  }
}

TEST(FixedResources, InterfaceSoundsAndSpokenPromptsExist) {
  const char* sounds[] = {"DM-CGS-01",
                          "PLAY",
                          "DM-CGS-21",
                          "button2",
                          "Victory",
                          "DM-CGS-02",
                          "aplodis",
                          "DM-CGS-07",
                          "Sfx/firework",
                          "Sfx/jingle",
                          "Sfx/click",
                          "Sfx/locked",
                          "Sfx/correct",
                          "Sfx/wrong",
                          "Sfx/win",
                          "Sfx/star",
                          "Sfx/scratch",
                          "gdebukva",
                          "why_photo_ru",
                          "why_photo_en",
                          "плохо2",
                          "звуки",
                          "буквы",
                          "гласные",
                          "согласные",
                          "звонкие",
                          "глухие",
                          "Praise/1",
                          "Praise/2",
                          "Praise/3",
                          "Praise/4",
                          "Praise/5",
                          "Praise/6",
                          "Prompts/new_sticker",
                          "Prompts/sticker_board"};
  // The names are relative to Music, so "Sfx/click" is looked for as Music/Sfx/click.ogg.
  for (const char* sound : sounds) EXPECT_TRUE(is_clip(std::string("Music/") + sound));
}

// Every clip of the phrase table, and the ones the guidance picks by letter, by count and by game.
TEST(Phrases, EveryPhraseOfTheTableIsSpoken) {
  const json phrases = read_json("phrases.json");
  ASSERT_TRUE(phrases.is_array());
  // The loop shows that each listed clip exists, and the lookups further down show that the
  // phrases the game asks for are listed. Together they cover the files without decoding them
  // twice.
  std::set<std::string> sounds;
  for (const json& phrase : phrases) {
    const std::string sound = phrase.value("sound", "");
    EXPECT_FALSE(phrase.value("text", "").empty()) << sound;
    EXPECT_TRUE(is_clip(sound));
    sounds.insert(sound);
  }
  std::vector<std::string> perLetter = {"new_letter", "letter_is", "letter_locked"};
  // The keys grow with kPathGames: adding a game there calls for a victory phrase and a task
  // phrase for each of the 33 letters.
  for (const PathGame& game : kPathGames) {
    perLetter.push_back(std::string("task_") + game.task);
    EXPECT_TRUE(sounds.count(std::string("Music/Say/victory_") + game.task)) << game.title;
  }
  for (const auto& letter : alphabet) {
    for (const std::string& key : perLetter)
      EXPECT_TRUE(sounds.count("Music/Say/" + key + "/" + letter)) << key << " " << letter;
    // The count is part of the path, as in games_left/2/А, and starts at 1, so no phrase is asked
    // for when no games are left.
    for (size_t count = 1; count <= kGamesOnPath; ++count)
      EXPECT_TRUE(sounds.count("Music/Say/games_left/" + std::to_string(count) + "/" + letter)) << letter;
  }
  for (const char* sound : {"Music/Say/menu", "Music/Say/victory", "Music/Say/games_left_alphabet/1"})
    EXPECT_TRUE(sounds.count(sound)) << sound;
}

TEST(FixedResources, IconsBackgroundsFontsAndCreditsExist) {
  const char* icons[] = {"play",   "pause",    "slow",    "fast",  "loop",  "star",    "star_empty",
                         "lock",   "home",     "back",    "next",  "close", "music",   "question",
                         "moon",   "globe",    "share",   "trash", "sound", "picture", "check",
                         "trophy", "sparkles", "balloon", "gift"};
  for (const char* icon : icons) EXPECT_TRUE(is_png(std::string("Icons/") + icon, 256));
  EXPECT_TRUE(is_jpeg("Sprites/bg1", 1920, 1080));
  EXPECT_TRUE(is_jpeg("Sprites/bg2", 1920, 1080));
  EXPECT_TRUE(is_jpeg("Sprites/bg3", 1920, 1080));
  for (const char* font : {"Fonts/main.ttf", "Fonts/text.ttf"}) {
    const std::string bytes = read_bytes(content_dir / font);
    // The length of 4 has to be given: the signature begins with a zero byte, and a string built
    // from the bare literal would end there and be empty.
    EXPECT_TRUE(bytes.size() > 4 && bytes.compare(0, 4, std::string("\0\1\0\0", 4)) == 0)
        << font << " is not a TrueType font";
  }
  // A missing file reads as empty text, so this one search checks both that the credits exist and
  // that they name the source.
  EXPECT_NE(read_bytes(content_dir / "CREDITS.md").find("Twemoji"), std::string::npos);
}

}  // namespace
