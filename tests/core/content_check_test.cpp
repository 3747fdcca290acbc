// The start-up check of the content: each fault is one line naming the file and the entry, and the
// loaders that meet it later say nothing more.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "core/ContentCheck.h"
#include "core/LevelsSettings.h"
#include "core/QuestionList.h"
#include "core/ruAlphabet.h"
#include "engine/resources.h"
#include "engine/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// Names such as "Music/Б0.wav" need their folder made first. Binary mode keeps the WAV and PNG
// bytes unchanged, and an existing file is replaced, which is how some cases below spoil one.
void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A tenth of a second of silence: a valid PCM WAV file.
std::string wavFile() {
  // RIFF numbers are stored with the lowest byte first: le(22050, 4) gives the bytes 22 56 00 00
  // in hex.
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
    return s;
  };
  // 22050 samples a second, 2 bytes each, for 0.1 s make 4410 bytes. The RIFF size adds 36 for
  // what follows that field before the samples: 4 for "WAVE", 24 for the format chunk and 8 for
  // the head of the data chunk.
  const uint32_t data = 4410;
  return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
         le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

// The head of a one-pixel PNG file, which is what the check reads.
std::string pngFile() {
  static constexpr char kHead[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0";
  // The head contains zero bytes, so its length comes from the array, less the closing zero. Built
  // from the pointer alone, the string would end after the 8-byte signature.
  return std::string(kHead, sizeof kHead - 1);
}

std::string letter(int index) { return ruAlphabet::toUtf8(ruAlphabet::at(index)); }

// Complete content for all 33 letters, each resource a tiny file.
class ContentFolder {
 public:
  // Ъ and Ь are neither vowels nor consonants here, so they appear only in the two lists of all
  // letters.
  ContentFolder() {
    std::vector<int> all, vowels, consonants;
    for (int i = 0; i < ruAlphabet::kCount; ++i) {
      all.push_back(i);
      if (ruAlphabet::isVowel(ruAlphabet::at(i)))
        vowels.push_back(i);
      else if (letter(i) != "Ъ" && letter(i) != "Ь")
        consonants.push_back(i);
    }
    // The split goes by position in the alphabet, not by sound: the first 11 consonants run from Б
    // to Н, and П opens the second list. The case that expects "entry 1 (П)" relies on this.
    std::vector<int> voiced(consonants.begin(), consonants.begin() + 11);
    std::vector<int> voiceless(consonants.begin() + 11, consonants.end());
    // The position in this array is the list type handed to letterListResource(), so the order
    // must match its numbering.
    const std::vector<int>* lists[] = {&all, &all, &vowels, &consonants, &voiced, &voiceless};
    for (int type = 0; type < 6; ++type) {
      json list = json::array();
      for (int i : *lists[type])
        list.push_back({{"string1", letter(i)}, {"image1", "pic" + std::to_string(i)}});
      writeJson(letterListResource(type), list);
    }
    json levels = json::array();
    for (int i : all) {
      std::string l = letter(i), n = std::to_string(i);
      for (const char* suffix : {"", "0", "1", "2"}) write(path("Music/" + l + suffix + ".wav"), wavFile());
      for (const char* suffix : {"1b", "2b", "1", "2"})
        write(path("Sprites/" + l + suffix + ".png"), pngFile());
      write(path("Sprites/pic" + n + ".png"), pngFile());
      // Names can meet: letter 1 writes pic11.png here, which is also the main picture of letter
      // 11. Both get the same bytes, so it does no harm, but removing that file would touch two
      // letters.
      write(path("Sprites/pic" + n + "1.png"), pngFile());
      write(path("Music/pic" + n + ".wav"), wavFile());
      write(path("Words/w" + n + ".png"), pngFile());
      write(path("Words/w" + n + ".wav"), wavFile());
      write(path("Voicing/w" + n + ".wav"), wavFile());
      // Each level has one word, and its four lists run in parallel with one entry each. A case
      // that empties one of them breaks just that rule.
      levels.push_back({{"word", l},
                        {"words", {"w" + n}},
                        {"sprites", {"Words/w" + n}},
                        {"wordName", {"Words/w" + n}},
                        {"Voicing", {"Voicing/w" + n}},
                        {"backGroundColor", {0.5, 0.5, 0.5, 1}}});
    }
    writeJson("levels.json", {{"levels", levels}});
  }

  fs::path path(const std::string& name) const { return folder_.path() / name; }
  void writeJson(const std::string& name, const json& value) const { write(path(name), value.dump(1)); }
  json readJson(const std::string& name) const {
    std::ifstream in(path(name));
    return json::parse(in);
  }

 private:
  TempFolder folder_;
};

// What the check and then every loader write on stderr.
struct Reports {
  std::string check, loaders;
};

// The check must run before the loaders and share one Resources with them, since the test is
// whether they stay silent about faults already reported.
Reports checkAndLoad(const ContentFolder& content, const std::vector<std::string>& resources) {
  engine::Resources res(content.path("").string());
  testing::internal::CaptureStderr();
  checkContent(res);
  // Fetching the text also ends the capture, which has to happen before the next one starts:
  // googletest allows one stderr capture at a time.
  Reports reports{testing::internal::GetCapturedStderr(), ""};
  testing::internal::CaptureStderr();
  for (int type = 0; type < 6; ++type) readLetterList(res, letterListResource(type));
  LevelsSettings::Load(res);
  for (const std::string& name : resources) {
    // The prefix alone decides, so "Music/../../../etc/passwd" is tried as a sound and
    // "Sprites/../../../etc/passwd" as a picture.
    if (name.starts_with("Music/"))
      res.LoadClip(name);
    else
      res.LoadSprite(name);
  }
  reports.loaders = testing::internal::GetCapturedStderr();
  return reports;
}

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// This is the baseline for the next test: the untouched folder gives no line, so a line there
// comes from the spoiling.
TEST(ContentCheckTest, CompleteContentPassesWithoutALine) {
  ContentFolder content;
  Reports reports = checkAndLoad(content, {"Music/А", "Sprites/Я2b"});
  EXPECT_EQ(reports.check, "");
  EXPECT_EQ(reports.loaders, "");
}

TEST(ContentCheckTest, EachFaultIsOneLineNamingTheFileAndTheEntry) {
  struct Case {
    const char* name;
    // The folder object is const, but its files are not, so a case can still rewrite or remove
    // them.
    std::function<void(const ContentFolder&)> spoil;
    std::string mentions;
    std::vector<std::string> resources;  // loaded again after the check: sounds under Music/, else pictures
  };
  // Letter list entries are counted from 1 in the messages, so list[2] is "entry 3". Levels are
  // counted from 0, so levels[3] is "level 3 (Г)", while the places inside a level start at 1
  // again: its sprites[0] is "sprites 1".
  const std::vector<Case> cases = {
      {"a list that does not read",
       [](auto& c) { write(c.path("music_glasn.json"), "[{\"string1\": "); },
       "malformed JSON in ",
       {}},
      {"a list that is not a list",
       [](auto& c) {
         c.writeJson("music_zvon.json", {{"string1", "Б"}});
       },
       "letter list ",
       {}},
      {"an empty list",
       [](auto& c) { c.writeJson("music_zvuki.json", json::array()); },
       "music_zvuki.json holds 0 entries; the games count on 33 letters",
       {}},
      {"an entry without its letter",
       [](auto& c) {
         // Erasing the key, rather than blanking it, shows that a missing letter is reported as an
         // empty one.
         json list = c.readJson("music_soglas.json");
         list[2].erase("string1");
         c.writeJson("music_soglas.json", list);
       },
       "music_soglas.json, entry 3: \"string1\" is not one capital letter but empty",
       {}},
      {"a letter's sound missing from four lists",
       [](auto& c) { fs::remove(c.path("Music/Б0.wav")); },
       "music_zvuki.json, entry 2 (Б): no sound Music/Б0",
       {"Music/Б0"}},
      {"a picture named outside the content folder",
       [](auto& c) {
         json list = c.readJson("music_gluxie.json");
         list[0]["image1"] = "../../../etc/passwd";
         c.writeJson("music_gluxie.json", list);
       },
       "music_gluxie.json, entry 1 (П): \"image1\" leads outside the content folder",
       {"Sprites/../../../etc/passwd", "Music/../../../etc/passwd"}},
      {"a level's missing picture",
       [](auto& c) {
         json levels = c.readJson("levels.json");
         levels["levels"][3]["sprites"][0] = "Words/гриб";
         c.writeJson("levels.json", levels);
       },
       "levels.json, level 3 (Г), sprites 1: no picture Words/гриб",
       {"Words/гриб"}},
      {"a level whose lists do not match its words",
       [](auto& c) {
         // The last level keeps its one word but loses its only "Voicing" entry, so the lengths
         // are 1 and 0.
         json levels = c.readJson("levels.json");
         levels["levels"][32]["Voicing"] = json::array();
         c.writeJson("levels.json", levels);
       },
       "levels.json, level 32 (Я): \"Voicing\" does not hold one entry for each of the 1 words",
       {}},
      {"level data without levels",
       [](auto& c) {
         c.writeJson("levels.json", {{"level", json::array()}});
       },
       "has no \"levels\" array",
       {}},
      {"a sound that is not a WAV file",
       [](auto& c) { write(c.path("Music/Д.wav"), "RIFF but not really"); },
       "not a PCM WAV file: ",
       {"Music/Д"}},
      {"a picture that is not a PNG file",
       [](auto& c) { write(c.path("Words/w4.png"), "GIF89a"); },
       "not a PNG picture: ",
       {"Words/w4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one fault from showing up in the next.
    ContentFolder content;
    c.spoil(content);
    Reports reports = checkAndLoad(content, c.resources);
    EXPECT_THAT(reports.check, HasSubstr(c.mentions));
    // One line is expected even where the fault is met repeatedly: Б stands in four of the six
    // lists, yet its missing sound is reported once, for the list named in the case.
    EXPECT_EQ(lines(reports.check), 1) << reports.check;
    EXPECT_EQ(reports.loaders, "");
  }
}

TEST(ContentCheckTest, TheGeneratedContentPasses) {
  engine::Resources resources(BUKVA_CONTENT_DIR);
  testing::internal::CaptureStderr();
  auto start = std::chrono::steady_clock::now();
  checkContent(resources);
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The time is only printed, with no limit set on it, so a slow machine does not fail the test.
  std::cout << "the check of " << BUKVA_CONTENT_DIR << " took " << took.count() << " ms\n";
}

}  // namespace
