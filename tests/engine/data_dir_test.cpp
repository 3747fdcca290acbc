/*
 * Checks how the game picks its data folder from the environment, prepares it on disk and locks it
 * for one running copy. The environment cases change real process variables and rely on ScopedEnv
 * to put them back, while the disk cases work in temporary folders. Cases that depend on missing
 * write permission run without root's rights, in a child process or through a helper.
 */
#include "engine/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <optional>

#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace engine {
namespace {

// Sets an environment variable (or removes it, for nullopt) and puts the old value back at the end.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before apply runs, because setenv may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    apply(value);
  }
  ~ScopedEnv() { apply(old_); }

 private:
  void apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Kept as a pointer, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirTest, DefaultFollowsTheDataHomeThenTheHomeFolder) {
  struct Case {
    std::optional<std::string> dataHome, home;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"/data", "/home/kid", "/data/bukva"},
      {std::nullopt, "/home/kid", "/home/kid/.local/share/bukva"},
      {"", "/home/kid", "/home/kid/.local/share/bukva"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/bukva"},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome.value_or("(unset)") + " / " + c.home.value_or("(unset)"));
    // Both objects end with each pass, so every case starts from the original environment.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultDataDir(), c.expected);
  }
}

TEST(DataDirTest, CreatesMissingFoldersAndAcceptsExistingOnes) {
  TempFolder folder;
  std::string dir = folder.file("share/bukva");
  // The second pass meets the folders the first one made.
  for (int time = 0; time < 2; ++time) {
    std::string error;
    EXPECT_TRUE(ensureDataDir(dir, error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
  }
}

TEST(DataDirTest, RefusesWhatCannotBeAFolder) {
  TempFolder folder;
  std::ofstream(folder.file("plain file")) << "x";
  for (const std::string& dir : {folder.file("plain file"), folder.file("plain file/bukva")}) {
    SCOPED_TRACE(dir);
    std::string error;
    EXPECT_FALSE(ensureDataDir(dir, error));
    EXPECT_NE(error.find(dir), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(ensureDataDir("", error));
  EXPECT_FALSE(error.empty());
}

// Runs as an unprivileged user, since root may write anywhere.
TEST(DataDirTest, RefusesAFolderThatCannotBeWritten) {
  TempFolder folder;
  std::string dir = folder.file("locked");
  std::filesystem::create_directory(dir);
  // Lets other users pass through the parent, so that the refusal comes from the mode of the inner
  // folder.
  chmod(folder.path().c_str(), 0755);
  chmod(dir.c_str(), 0555);
  // The block runs in a child process, so giving up root does not touch the other tests. Exit code
  // 2 means the user could not be changed and 0 that the folder was accepted; both miss the
  // expected 1.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        std::string error;
        bool ok = ensureDataDir(dir, error);
        std::cerr << error << std::endl;
        _exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(1), "locked: the folder is not writable");
}

TEST(DataDirLockTest, OneCopyOfTheGameAtATimeHoldsAFolder) {
  TempFolder folder;
  std::string dir = folder.path().string(), error;
  auto first = DataDirLock::take(dir, error);
  ASSERT_TRUE(first) << error;
  // Holding the folder once does not let the same process take it again, and the process id in the
  // message is therefore the test's own.
  EXPECT_FALSE(DataDirLock::take(dir, error));
  EXPECT_NE(error.find("another copy of the game is using " + dir), std::string::npos) << error;
  EXPECT_NE(error.find("process " + std::to_string(getpid())), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(DataDirLock::take(dir, error)) << error;
}

TEST(DataDirLockTest, AFolderWithoutRoomForALockFileIsGrantedWithoutOne) {
  TempFolder folder;
  chmod(folder.path().c_str(), 0555);
  std::string problem = runUnprivileged([&]() -> std::string {
    std::string error;
    return DataDirLock::take(folder.path().string(), error) ? "" : "refused: " + error;
  });
  chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace engine
