// The game's start: its command line, its data folder and what a crash or another copy leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

const std::string kContent = BUKVA_CONTENT_DIR;

std::vector<std::string> driveArguments(const std::string& dataDir) {
  return {"--headless", "--drive", "--data-dir", dataDir, "--content", kContent, "--seed", "7"};
}

// The driver's replies to `script`, in order, from a run that must end well.
std::vector<json> repliesOf(const ProcessRun& run) {
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return replies(parseLines(run.out));
}

json nextReply(ChildProcess& child) {
  for (std::optional<std::string> line = child.readLine(10000); line; line = child.readLine(10000)) {
    json parsed = json::parse(*line);
    if (parsed.contains("reply")) return parsed;
  }
  return nullptr;
}

void runAsNobody() {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
}

std::map<std::string, std::string> folderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

TEST(StartUp, PathsThatCannotBeUsedAreRefusedBeforeAnythingStarts) {
  TempFolder data;
  const std::string dir = data.path().string();
  std::ofstream(data.file("plain file")) << "x";
  struct Case {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--headless", "--drive", "--data-dir", "", "--content", kContent}, "--data-dir needs a value"},
      {{"--headless", "--drive", "--data-dir", dir, "--content", ""}, "--content needs a value"},
      {{"--screenshot", "", "--data-dir", dir, "--content", kContent}, "--screenshot needs a value"},
      {{"--headless", "--drive", "--data-dir", dir + "/plain file/bukva", "--content", kContent},
       "plain file"},
      {{"--screenshot", dir + "/nowhere/shot.png", "--data-dir", dir, "--content", kContent}, "nowhere"},
      {{"--screenshot", dir, "--data-dir", dir, "--content", kContent}, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    ProcessRun run = runProcess(BUKVA_BINARY, c.arguments, "quit\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.errors, HasSubstr(c.mentions));
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(fs::exists(data.file("prefs.sqlite")));
}

TEST(StartUp, AScreenshotThatCannotBeWrittenFails) {
  TempFolder data;
  ProcessRun run = runProcess(BUKVA_BINARY,
                              {"--screenshot", "/dev/full", "--after", "0", "--data-dir",
                               data.path().string(), "--content", kContent},
                              "");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.errors, HasSubstr("cannot write /dev/full: No space left on device"));
}

TEST(StartUp, ASecondCopyOnTheSameDataFolderIsRefused) {
  TempFolder data;
  ChildProcess first(BUKVA_BINARY, driveArguments(data.path().string()));
  first.send("prefs-set AllStarCount 12\n");
  ASSERT_EQ(nextReply(first)["ok"], true);

  ProcessRun second =
      runProcess(BUKVA_BINARY, driveArguments(data.path().string()), "prefs-set AllStarCount 0\n");
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.errors, HasSubstr("another copy of the game is using " + data.path().string()));
  EXPECT_EQ(second.out, "");

  first.send("prefs AllStarCount\nquit\n");
  EXPECT_EQ(nextReply(first)["value"], 12);
  EXPECT_EQ(first.finish().exitCode, 0);
  // Once the first has ended, the folder is free again.
  std::vector<json> got =
      repliesOf(runProcess(BUKVA_BINARY, driveArguments(data.path().string()), "prefs AllStarCount\n"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["value"], 12);
}

TEST(StartUp, AfterACrashTheGameStartsOnTheMainMenuWithEverythingEarned) {
  TempFolder data;
  {
    ChildProcess crashing(BUKVA_BINARY, driveArguments(data.path().string()));
    // What a game in progress has written: its hand-over keys, and a win booked partly without a save.
    crashing.send(
        "prefs-set PathGameLvl 1\n"
        "prefs-set GameCatalog 1\n"
        "prefs-set ActiveWordLvlPn 1\n"
        "call MenuHandler.VictoryPn 0 \"Б\" \"PathGame\" \"Дорожка\" 1 false\n"
        "frames 1\n");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(nextReply(crashing)["ok"], true);
  }  // killed
  std::vector<json> got = repliesOf(runProcess(BUKVA_BINARY, driveArguments(data.path().string()),
                                               "frames 2\n"
                                               "active letterGamePn\n"
                                               "active pathGamePn\n"
                                               "active pnGameLevels\n"
                                               "prefs AllLevelsPassed\n"
                                               "prefs AllStarCount\n"
                                               "prefs PathGameLastLvl\n"
                                               "prefs PathGameLvl\n"));
  ASSERT_EQ(got.size(), 8u);
  for (int i : {1, 2, 3}) EXPECT_EQ(got[i]["active"], false) << got[i];
  EXPECT_EQ(got[4]["value"], 1);
  EXPECT_EQ(got[5]["value"], 3);
  EXPECT_EQ(got[6]["value"], 2);
  EXPECT_EQ(got[7]["value"], 0);
}

TEST(StartUp, AReadOnlyDataFolderShowsTheProgressAndSaysOnceThatItIsNotSaved) {
  TempFolder data;
  const std::string dir = data.path().string();
  repliesOf(runProcess(BUKVA_BINARY, driveArguments(dir), "prefs-set AllStarCount 12\nquit\n"));
  chmod(dir.c_str(), 0555);
  for (const auto& entry : fs::directory_iterator(data.path())) chmod(entry.path().c_str(), 0644);
  auto before = folderContents(data.path());

  ProcessRun run = runProcess(
      BUKVA_BINARY, driveArguments(dir),
      "prefs AllStarCount\nprefs-set AllStarCount 15\nprefs AllStarCount\nframes 3\nquit\n", runAsNobody);
  chmod(dir.c_str(), 0755);
  std::vector<json> got = repliesOf(run);
  ASSERT_EQ(got.size(), 5u) << run.out;
  EXPECT_EQ(got[0]["value"], 12);
  EXPECT_EQ(got[1]["ok"], false);
  EXPECT_THAT(got[1].value("error", ""), HasSubstr("not saved"));
  EXPECT_EQ(got[2]["value"], 15);
  // One line for each store of the folder: the family's and the child's.
  EXPECT_THAT(run.errors, HasSubstr("family.sqlite cannot be written"));
  EXPECT_THAT(run.errors, HasSubstr("prefs.sqlite cannot be written"));
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 2) << run.errors;
  EXPECT_EQ(folderContents(data.path()), before);
}

TEST(StartUp, AFullDiskShowsTheProgressAndReportsEveryFailedSave) {
  TempFolder data;
  const std::string dir = data.path().string();
  repliesOf(runProcess(BUKVA_BINARY, driveArguments(dir), "prefs-set AllStarCount 12\nquit\n"));
  auto full = [] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  auto before = folderContents(data.path());
  std::vector<json> got = repliesOf(runProcess(BUKVA_BINARY, driveArguments(dir),
                                               "prefs AllStarCount\nprefs-set Имя \"Маша\"\nquit\n", full));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0]["value"], 12);
  EXPECT_EQ(got[1]["ok"], false);
  // Nothing but the lock's holder changes: no empty journal files are left behind.
  auto after = folderContents(data.path());
  before.erase("bukva.lock");
  after.erase("bukva.lock");
  EXPECT_EQ(after, before);

  TempFolder empty;
  ProcessRun none = runProcess(BUKVA_BINARY, driveArguments(empty.path().string()), "quit\n", full);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_THAT(none.errors, HasSubstr(empty.file("family.sqlite")));
  EXPECT_FALSE(fs::exists(empty.file("family.sqlite")));
  EXPECT_FALSE(fs::exists(empty.file("prefs.sqlite")));
}

}  // namespace
