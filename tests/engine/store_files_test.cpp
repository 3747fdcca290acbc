// The store opens only plain files: a FIFO, a socket, a device, a folder or a link to nothing under the
// store's name or a journal's is refused with a message before SQLite opens it (a FIFO would stop the game
// for ever), when the game starts and when a save finds the file replaced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs.h"
#include "support/temp_folder.h"
#include "support/unix_socket.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Case {
  const char* what;
  const char* file;  // the store's name, or one of its journals
  std::function<void(const std::string&)> make;
  const char* says;
};

const Case kCases[] = {
    {"a FIFO as the store", "prefs.sqlite", [](auto& p) { mkfifo(p.c_str(), 0644); }, "is a FIFO"},
    {"a FIFO as the journal", "prefs.sqlite-wal", [](auto& p) { mkfifo(p.c_str(), 0644); }, "is a FIFO"},
    {"a FIFO as the journal's index", "prefs.sqlite-shm", [](auto& p) { mkfifo(p.c_str(), 0644); },
     "is a FIFO"},
    {"a FIFO as the rollback journal", "prefs.sqlite-journal", [](auto& p) { mkfifo(p.c_str(), 0644); },
     "is a FIFO"},
    {"a socket", "prefs.sqlite", [](auto& p) { makeSocket(p); }, "is a socket"},
    {"a link to a device", "prefs.sqlite", [](auto& p) { fs::create_symlink("/dev/zero", p); }, "is a device"},
    {"a folder", "prefs.sqlite", [](auto& p) { fs::create_directory(p); }, "is a folder"},
    {"a link to nothing", "prefs.sqlite", [](auto& p) { fs::create_symlink(p + ".gone", p); },
     "is a link to nothing"},
};

TEST(StoreFiles, OnlyPlainFilesAreOpened) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    std::string store = folder.file("prefs.sqlite");
    c.make(folder.file(c.file));
    std::string error;
    EXPECT_EQ(openSqlitePrefs(store, error), nullptr);
    EXPECT_THAT(error, HasSubstr(folder.file(c.file) + " " + c.says));
  }
}

TEST(StoreFiles, AStoreReplacedWhileTheGameRunsIsNotOpenedAgain) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    std::string store = folder.file("prefs.sqlite");
    std::string error;
    std::unique_ptr<Prefs> prefs = openSqlitePrefs(store, error);
    ASSERT_TRUE(prefs) << error;
    prefs->SetInt("AllStarCount", 4);
    prefs->Save();
    // Replaced by something else: the save that notices it says so and keeps the value for later.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(store + suffix);
    c.make(folder.file(c.file));
    prefs->SetInt("AllStarCount", 5);
    testing::internal::CaptureStderr();
    prefs->Save();
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_THAT(prefs->saveError(), HasSubstr(c.says));
    EXPECT_THAT(message, HasSubstr(c.says));
    EXPECT_EQ(prefs->GetInt("AllStarCount"), 5);
    fs::remove_all(folder.file(c.file));
  }
}

}  // namespace
}  // namespace engine
