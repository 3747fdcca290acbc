// No content file can stop the game: a number beyond range, a list of the wrong shape, entries of the wrong
// shape, a missing file, a file too deep or too large is one line on stderr naming the file, and the game
// plays on without it, in the driver and in the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/support/file_bytes.h"
#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kBuiltContent = BUKVA_CONTENT_DIR;

// The generated content, linked file by file, with `file` changed by `change` (removed when it gives null).
class ChangedContent {
 public:
  ChangedContent(const std::string& file,
                 const std::function<std::optional<std::string>(std::string)>& change) {
    for (const auto& entry : fs::directory_iterator(kBuiltContent))
      if (entry.path().filename() != file)
        fs::create_symlink(entry.path(), folder_.path() / entry.path().filename());
    if (auto text = change(readFile(kBuiltContent / file))) std::ofstream(folder_.path() / file) << *text;
  }
  std::string path() const { return folder_.path().string(); }
  std::string file(const std::string& name) const { return folder_.file(name); }

 private:
  TempFolder folder_;
};

struct Fault {
  const char* what;
  std::function<std::optional<std::string>(std::string)> change;
  const char* says;  // what the line on stderr says besides the file's name
};

const Fault kFaults[] = {
    {"a number beyond a double's range",
     [](std::string text) -> std::optional<std::string> {
       text.insert(text.find("[") + 1, "1e999, ");
       return text;
     },
     "number overflow"},
    {"a list of the wrong shape", [](std::string) { return std::string(R"({"levels": 5, "a": 1e308})"); },
     "no \"levels\" array|not a JSON array|not a list"},
    {"entries of the wrong shape",
     [](std::string) {
       return std::string(
           R"({"levels": [5, null, {"word": 3, "sprites": 9, "backGroundColor": [1e308, -1e308, 2]}]})");
     },
     ""},
    {"a missing file", [](std::string) { return std::nullopt; }, "missing JSON file"},
    {"nesting far deeper than a list needs",
     [](std::string) { return std::string(5000, '[') + std::string(5000, ']'); },
     "nested deeper than 32 levels"},
    {"a file larger than a list can be", [](std::string) { return "[" + std::string(2 << 20, ' ') + "]"; },
     "more than the 1048576 the game reads"},
};

const char* const kFiles[] = {"music_zvuki.json",  "music.json",  "music_glasn.json",
                              "music_soglas.json", "levels.json", "stickers.json"};

// Through the alphabet, the learning path with a game, the sticker board and the slide show.
const char* const kScript =
    "frames 2\n"
    "call MenuHandler.LoadScene 0\n"
    "frames 2\n"
    "tap OpenLearningPath\n"
    "advance 1\n"
    "tap pnGame/PathLauncher/PlayGame\n"
    "advance 2\n"
    "key back\n"
    "key back\n"
    "tap OpenStickers\n"
    "advance 1\n"
    "key back\n"
    "tap OpenSlideShow\n"
    "advance 1\n"
    "tap right\n"
    "advance 1\n"
    "quit\n";

bool saysOneOf(const std::string& errors, const std::string& alternatives) {
  for (size_t from = 0;;) {
    size_t bar = alternatives.find('|', from);
    if (errors.find(alternatives.substr(from, bar - from)) != std::string::npos) return true;
    if (bar == std::string::npos) return false;
    from = bar + 1;
  }
}

// Each case runs in a driver of its own, all at once.
TEST(ContentFaults, TheDriverSaysWhichFileIsWrongAndPlaysOn) {
  struct Run {
    std::string name;
    const Fault& fault;
    std::string file;
    std::unique_ptr<ChangedContent> content;
    std::unique_ptr<TempFolder> data;
    std::unique_ptr<ChildProcess> driver;
  };
  std::vector<Run> runs;
  for (const char* file : kFiles) {
    for (const Fault& fault : kFaults) {
      Run run{std::string(file) + ": " + fault.what,
              fault,
              file,
              std::make_unique<ChangedContent>(file, fault.change),
              std::make_unique<TempFolder>(),
              nullptr};
      run.driver = std::make_unique<ChildProcess>(
          BUKVA_BINARY,
          std::vector<std::string>{"--headless", "--drive", "--data-dir", run.data->path().string(),
                                   "--content", run.content->path(), "--seed", "3", "--skip-first-start"});
      run.driver->send(kScript);
      runs.push_back(std::move(run));
    }
  }
  for (Run& run : runs) {
    SCOPED_TRACE(run.name);
    ProcessRun ended = run.driver->finish();
    ASSERT_EQ(ended.exitCode, 0) << ended.errors;
    EXPECT_EQ(replies(parseLines(ended.out)).size(), 17u);
    EXPECT_THAT(ended.errors, HasSubstr(run.content->file(run.file)));
    EXPECT_TRUE(saysOneOf(ended.errors, run.fault.says)) << ended.errors;
  }
}

TEST(ContentFaults, TheWindowShowsTheGameWithAFileBeyondRange) {
  struct Run {
    std::unique_ptr<ChangedContent> content;
    std::unique_ptr<TempFolder> data;
    std::unique_ptr<ChildProcess> window;
  };
  std::vector<Run> runs;
  for (const char* file : kFiles) {
    Run run{std::make_unique<ChangedContent>(file, kFaults[0].change), std::make_unique<TempFolder>(),
            nullptr};
    run.window = std::make_unique<ChildProcess>(
        BUKVA_BINARY,
        std::vector<std::string>{"--data-dir", run.data->path().string(), "--content", run.content->path(),
                                 "--skip-first-start"},
        [] {
          setenv("SDL_VIDEODRIVER", "offscreen", 1);
          setenv("BUKVA_BENCH_SECONDS", "1.5", 1);
        });
    runs.push_back(std::move(run));
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(kFiles[i]);
    ProcessRun ended = runs[i].window->finish();
    EXPECT_EQ(ended.exitCode, 0) << ended.errors;
    EXPECT_THAT(ended.errors,
                HasSubstr(runs[i].content->file(kFiles[i]) + ": [json.exception.out_of_range.406]"));
  }
}

}  // namespace
