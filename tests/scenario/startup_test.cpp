// The game's start: its command line, its data folder and what a crash or another copy leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/support/file_bytes.h"
#include "engine/support/temp_folder.h"
#include "engine/support/unix_socket.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

const std::string kContent = BUKVA_CONTENT_DIR;

// The order matters: the data folder test at the end cuts out elements 2 and 3, which must stay
// "--data-dir" and its value.
std::vector<std::string> seededDriveArguments(const std::string& dataDir) {
  return {"--headless", "--drive", "--data-dir", dataDir, "--content", kContent, "--seed", "7"};
}

// The driver's replies to `script`, in order, from a run that must end well.
std::vector<json> repliesOf(const ProcessRun& run) {
  // An expectation and not an assertion, so the replies still come back after a bad exit; callers
  // assert their number before indexing.
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return replies(parseLines(run.out));
}

// Reads past events to the next reply. When the lines run out it gives null, whose ["ok"] or
// ["value"] is null as well, so the caller's comparison fails without an exception.
json nextReply(ChildProcess& child) {
  for (std::optional<std::string> line = child.readLine(10000); line; line = child.readLine(10000)) {
    json parsed = json::parse(*line);
    if (parsed.contains("reply")) return parsed;
  }
  return nullptr;
}

// Runs in the child before the game starts. Root ignores permission bits, so a read-only folder
// would stop nothing; an ordinary user stays as it is. The group goes first, because after setuid
// the process may no longer change it. _exit ends the child without running the exit handlers
// inherited from the test.
void runAsNobody() {
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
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
      {{"--screenshot", dir + "/nowhere/shot.png", "--data-dir", dir, "--content", kContent}, "nowhere"},
      {{"--screenshot", dir, "--data-dir", dir, "--content", kContent}, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    // The script would get a reply if the driver came up, so the empty output below shows that the
    // refusal came before any command was read.
    ProcessRun run = runProcess(BUKVA_BINARY, c.arguments, "quit\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.errors, HasSubstr(c.mentions));
    EXPECT_EQ(run.out, "");
  }
  // Most of the cases name a usable data folder, and even there no store may have been created.
  EXPECT_FALSE(fs::exists(data.file("prefs.sqlite")));
}

TEST(StartUp, AScreenshotThatCannotBeWrittenFails) {
  TempFolder data;
  // /dev/full opens normally and fails each write with ENOSPC, so the fault appears only when the
  // picture is written, not when its path is checked.
  ProcessRun run = runProcess(BUKVA_BINARY,
                              {"--screenshot", "/dev/full", "--after", "0", "--data-dir",
                               data.path().string(), "--content", kContent},
                              "");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.errors, HasSubstr("cannot write /dev/full: No space left on device"));
}

TEST(StartUp, ASecondCopyOnTheSameDataFolderIsRefused) {
  TempFolder data;
  ChildProcess first(BUKVA_BINARY, seededDriveArguments(data.path().string()));
  first.send("prefs-set AllStarCount 12\n");
  // The reply proves that the first copy is up and holds the folder. Without this wait the second
  // could get there first and the roles would be swapped.
  ASSERT_EQ(nextReply(first)["ok"], true);

  ProcessRun second =
      runProcess(BUKVA_BINARY, seededDriveArguments(data.path().string()), "prefs-set AllStarCount 0\n");
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.errors, HasSubstr("another copy of the game is using " + data.path().string()));
  // No reply means that the second copy never carried out its prefs-set to 0; the 12 read from the
  // first copy below confirms it.
  EXPECT_EQ(second.out, "");

  first.send("prefs AllStarCount\nquit\n");
  EXPECT_EQ(nextReply(first)["value"], 12);
  EXPECT_EQ(first.finish().exitCode, 0);
  // Once the first has ended, the folder is free again.
  std::vector<json> got =
      repliesOf(runProcess(BUKVA_BINARY, seededDriveArguments(data.path().string()), "prefs AllStarCount\n"));
  // The script has no quit, so the end of its input must also end the game with exit code 0, which
  // repliesOf checks.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["value"], 12);
}

// Started from the desktop menu while a window is open, a second copy brings that window to the front.
TEST(StartUp, ASecondWindowBringsTheRunningOneToTheFront) {
  TempFolder data;
  // Applied to both copies. SDL's offscreen driver opens a window without a display, so the test
  // also runs on a machine with no screen.
  auto offscreen = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("BUKVA_BENCH_SECONDS", "3", 1);
  };
  const std::vector<std::string> window = {"--data-dir", data.path().string(), "--content",
                                           kContent,     "--skip-first-start", "--verbose"};
  ChildProcess first(BUKVA_BINARY, window, offscreen);
  // The first holds the folder once its lock file names it, and listens once its window is open.
  for (int wait = 0;
       wait < 100 && (!fs::exists(data.file("bukva.lock")) || fs::file_size(data.file("bukva.lock")) == 0);
       ++wait)
    usleep(20000);
  ProcessRun second;
  // The lock file is written before the window listens, so an early second copy is refused but
  // finds nobody to call. It is started again up to 25 times, 100 ms apart, and the checks below
  // judge the last run.
  for (int attempt = 0; attempt < 25; ++attempt) {
    second = runProcess(BUKVA_BINARY, window, "", offscreen);
    if (second.errors.find("brought to the front") != std::string::npos) break;
    usleep(100000);
  }
  // Bringing the other window forward is still a refusal, so the exit code is 1 as without a
  // window.
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_THAT(second.errors, HasSubstr("another copy of the game is using " + data.path().string()));
  EXPECT_THAT(second.errors, HasSubstr("the running game's window is brought to the front"));
  EXPECT_THAT(first.finish().errors, HasSubstr("this window comes to the front"));
}

TEST(StartUp, AfterACrashTheGameStartsOnTheMainMenuWithEverythingEarned) {
  TempFolder data;
  {
    ChildProcess crashing(BUKVA_BINARY, seededDriveArguments(data.path().string()));
    // What a game in progress has written: its hand-over keys, and a win booked partly without a save.
    crashing.send(
        "prefs-set PathGameLvl 1\n"
        "prefs-set GameCatalog 1\n"
        "prefs-set ActiveWordLvlPn 1\n"
        "call MenuHandler.VictoryPn 0 \"Б\" \"PathGame\" \"Дорожка\" 1 false\n"
        "frames 1\n");
    // One reply for each of the five commands: all have been carried out before the block ends and
    // the process is killed. Killed earlier, the game might not have booked the win yet.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(nextReply(crashing)["ok"], true);
  }  // killed
  std::vector<json> got = repliesOf(runProcess(BUKVA_BINARY, seededDriveArguments(data.path().string()),
                                               "frames 2\n"
                                               "active letterGamePn\n"
                                               "active pathGamePn\n"
                                               "active pnGameLevels\n"
                                               "prefs AllLevelsPassed\n"
                                               "prefs AllStarCount\n"
                                               "prefs PathGameLastLvl\n"
                                               "prefs PathGameLvl\n"));
  // got[0] answers "frames 2", so the panels are 1 to 3 and the prefs 4 to 7.
  ASSERT_EQ(got.size(), 8u);
  for (int i : {1, 2, 3}) EXPECT_EQ(got[i]["active"], false) << got[i];
  EXPECT_EQ(got[4]["value"], 1);
  // The win's three stars survive although the game never quit.
  EXPECT_EQ(got[5]["value"], 3);
  // Level 1 was won, so the last level reached is 2.
  EXPECT_EQ(got[6]["value"], 2);
  // The crashed game left 1 here. The start must clear it, as it must leave the panels above
  // closed.
  EXPECT_EQ(got[7]["value"], 0);
}

TEST(StartUp, AReadOnlyDataFolderShowsTheProgressAndSaysOnceThatItIsNotSaved) {
  TempFolder data;
  const std::string dir = data.path().string();
  // A normal run first, so that the stores exist and hold 12 before the folder is closed to
  // writing.
  repliesOf(runProcess(BUKVA_BINARY, seededDriveArguments(dir), "prefs-set AllStarCount 12\nquit\n"));
  // Without write permission on the folder no file can be created in it, which includes SQLite's
  // journals.
  chmod(dir.c_str(), 0555);
  // Everyone may read the files but only their owner may write them, so the game can still show
  // the progress after runAsNobody.
  for (const auto& entry : fs::directory_iterator(data.path())) chmod(entry.path().c_str(), 0644);
  auto before = folderContents(data.path());

  ProcessRun run = runProcess(
      BUKVA_BINARY, seededDriveArguments(dir),
      "prefs AllStarCount\nprefs-set AllStarCount 15\nprefs AllStarCount\nframes 3\nquit\n", runAsNobody);
  // Opened again before any assertion can leave the test, because an ordinary user cannot remove
  // the entries of a 0555 folder.
  chmod(dir.c_str(), 0755);
  std::vector<json> got = repliesOf(run);
  ASSERT_EQ(got.size(), 5u) << run.out;
  EXPECT_EQ(got[0]["value"], 12);
  // The command reports the failed save, yet the value is kept in memory: the next read gives 15,
  // not 12.
  EXPECT_EQ(got[1]["ok"], false);
  EXPECT_THAT(got[1].value("error", ""), HasSubstr("not saved"));
  EXPECT_EQ(got[2]["value"], 15);
  // One line for each store of the folder: the family's and the child's.
  EXPECT_THAT(run.errors, HasSubstr("family.sqlite cannot be written"));
  EXPECT_THAT(run.errors, HasSubstr("prefs.sqlite cannot be written"));
  // Exactly two lines, one for each store, although a save was tried and frames ran after the
  // start: the warning must not repeat.
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 2) << run.errors;
  EXPECT_EQ(folderContents(data.path()), before);
}

TEST(StartUp, AFullDiskShowsTheProgressAndReportsEveryFailedSave) {
  TempFolder data;
  const std::string dir = data.path().string();
  repliesOf(runProcess(BUKVA_BINARY, seededDriveArguments(dir), "prefs-set AllStarCount 12\nquit\n"));
  // A file size limit of 0 stands in for the full disk: writes to regular files fail, while the
  // pipes that carry the replies are not affected. SIGXFSZ would kill the process at the first
  // such write, so it is ignored and the write returns an error instead. Both settings survive
  // exec.
  auto full = [] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{0, 0};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  auto before = folderContents(data.path());
  std::vector<json> got = repliesOf(runProcess(BUKVA_BINARY, seededDriveArguments(dir),
                                               "prefs AllStarCount\nprefs-set Имя \"Маша\"\nquit\n", full));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0]["value"], 12);
  EXPECT_EQ(got[1]["ok"], false);
  // Nothing but the lock's holder changes: no empty journal files are left behind.
  auto after = folderContents(data.path());
  before.erase("bukva.lock");
  after.erase("bukva.lock");
  EXPECT_EQ(after, before);
}

// For the child only: set in the test process, the limit would also stop the test from writing its
// own files.
void fillDisk() {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{0, 0};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Whatever is wrong with the data folder or the family's store, the game says so on one line and plays on
// stores in memory, the same whether the folder was given with --data-dir or is the default one; a child's
// store that cannot be used is kept in memory alone. Nothing hangs.
TEST(StartUp, EveryDataFolderFaultLeavesTheGameOnAStoreInMemory) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> make;  // makes the fault in the data folder
    const char* mentions;
    bool wholeFolder = true;  // false: only the child's store is in memory
    // The limit is set in the child after `make` has run, so it never hinders making the fault.
    bool fullDisk = false;
  };
  auto fifo = [](const char* file) {
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, and here
    // nobody does. The game has to notice the kind of file before it opens it.
    return [file](const fs::path& f) { mkfifo((f / file).c_str(), 0644); };
  };
  const Case cases[] = {
      {"the family's store is a FIFO", fifo("family.sqlite"), "family.sqlite is a FIFO"},
      {"the family's journal is a FIFO", fifo("family.sqlite-wal"), "family.sqlite-wal is a FIFO"},
      {"the family's store is a socket",
       [](const fs::path& f) { makeSocket((f / "family.sqlite").string()); }, "family.sqlite is a socket"},
      {"the family's store is a link to a device",
       [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "family.sqlite"); }, "is a device"},
      {"the family's store is a folder", [](const fs::path& f) { fs::create_directory(f / "family.sqlite"); },
       "family.sqlite is a folder"},
      {"the family's store is a link to nothing",
       [](const fs::path& f) { fs::create_symlink(f / "gone", f / "family.sqlite"); }, "a link to nothing"},
      {"the folder is a file",
       [](const fs::path& f) {
         // The folder is still empty, so remove succeeds and a plain file takes over its name.
         fs::remove(f);
         std::ofstream(f) << "x";
       },
       "bukva"},
      {"a full disk and no store", [](const fs::path&) {}, "family.sqlite", true, true},
      {"the child's store is a FIFO", fifo("prefs.sqlite"), "prefs.sqlite is a FIFO", false},
      {"the child's journal is a FIFO", fifo("prefs.sqlite-wal"), "prefs.sqlite-wal is a FIFO", false},
  };
  for (const Case& c : cases) {
    for (bool given : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (given ? ", with --data-dir" : ", in the default folder"));
      // A new home for every run, so that neither the fault nor a store from one case reaches the
      // next.
      TempFolder home;
      // The name is fixed by the default case: without --data-dir the game must find its folder as
      // "bukva" under XDG_DATA_HOME, and so meet the same fault.
      fs::path folder = home.path() / "bukva";
      fs::create_directory(folder);
      c.make(folder);
      std::vector<std::string> arguments = seededDriveArguments(folder.string());
      // Drops "--data-dir" and its value, elements 2 and 3, leaving --headless --drive --content
      // and the rest.
      if (!given) arguments.erase(arguments.begin() + 2, arguments.begin() + 4);
      std::string xdg = home.path().string();
      ProcessRun run =
          runProcess(BUKVA_BINARY, arguments, "prefs-set AllStarCount 3\nprefs AllStarCount\nquit\n", [&] {
            setenv("XDG_DATA_HOME", xdg.c_str(), 1);
            if (c.fullDisk) fillDisk();
          });
      std::vector<json> got = repliesOf(run);
      ASSERT_EQ(got.size(), 3u) << run.errors;
      // Set and read back within one run: 3 shows that the game goes on with a store in memory.
      // repliesOf has already asked for exit code 0.
      EXPECT_EQ(got[1]["value"], 3);
      EXPECT_THAT(run.errors, HasSubstr(c.mentions));
      // With only the child's store at fault the family's is still kept on disk, so this wider
      // warning is not asked for.
      if (c.wholeFolder) {
        EXPECT_THAT(run.errors, HasSubstr("progress will not be kept"));
      }
      if (c.fullDisk) {
        // A store that could not be written must not stay behind as an empty file.
        EXPECT_FALSE(fs::exists(folder / "family.sqlite"));
        EXPECT_FALSE(fs::exists(folder / "prefs.sqlite"));
      }
    }
  }
}

}  // namespace
