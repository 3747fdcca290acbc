// The store never throws progress away: values it cannot hold, stores of a newer version, folders and
// disks that cannot be written, and broken files all leave every readable value readable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/component.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/open_store.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs SQL on the file directly, as another program (or a damaged disk) would.
void rawSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  char* message = nullptr;
  // SQLite allocates the message and leaves it to the caller to free. It stays null on success,
  // and sqlite3_free accepts null.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// The rows of a query on the file, one "a|b" text a row.
std::vector<std::string> rawRows(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  std::vector<std::string> rows;
  // A lambda without captures converts to the plain function pointer SQLite wants, so the rows
  // travel through the void pointer.
  auto collect = [](void* out, int count, char** values, char**) {
    std::string row;
    // SQL NULL arrives as a null pointer, from which no string may be built.
    for (int i = 0; i < count; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    // Any value other than 0 would make SQLite abort the query.
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  return rows;
}

// Each report ends in one newline, so the count of lines is the count of reports.
int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class PrefsRecoveryTest : public testing::Test {
 protected:
  // A closed store holding the child's progress.
  void storeProgress() {
    // There is no Save here: the values reach the file when the store is destroyed at the end of
    // this method.
    auto prefs = openOrFail(path_);
    prefs->SetInt("AllStarCount", 12);
    prefs->SetString("Имя", "Маша");
    prefs->SetFloat("Громкость", 0.5f);
  }

  void expectProgress(const Prefs& prefs) {
    EXPECT_EQ(prefs.GetInt("AllStarCount"), 12);
    EXPECT_EQ(prefs.GetString("Имя"), "Маша");
    EXPECT_EQ(prefs.GetFloat("Громкость"), 0.5f);
  }

  TempFolder folder_;
  // Built from folder_, so it has to be declared after it.
  std::string path_ = folder_.file("prefs.sqlite");
};

TEST_F(PrefsRecoveryTest, AValueTheStoreCannotHoldSetsAsideOnlyItsKey) {
  storeProgress();
  // Three values that don't fit and one that just does: 4294967296 is 2 to the 32nd, the blob is
  // neither number nor text, and 1e300 is far above the largest float, about 3.4e38. -2147483648
  // is the lowest 32-bit integer and must load.
  rawSql(path_,
         "INSERT INTO prefs VALUES ('StickerCount', 4294967296), ('Картинка', x'00ff'), "
         "('Huge', 1e300), ('PathGame3', -2147483648)");

  testing::internal::CaptureStderr();
  auto prefs = openOrFail(path_);
  std::string message = testing::internal::GetCapturedStderr();
  expectProgress(*prefs);
  // The default of 7 would show up here if the lowest integer had been refused.
  EXPECT_EQ(prefs->GetInt("PathGame3", 7), -2147483648);
  for (const char* key : {"StickerCount", "Картинка", "Huge"}) {
    EXPECT_FALSE(prefs->HasKey(key)) << key;
    EXPECT_THAT(message, HasSubstr(path_ + ": the value under the key \"" + key + "\"")) << message;
  }
  EXPECT_THAT(message, HasSubstr("beyond 32 bits (4294967296)"));
  EXPECT_EQ(lineCount(message), 3) << message;
  prefs.reset();

  // Kept, not thrown away, and reported once.
  EXPECT_THAT(rawRows(path_, "SELECT key, quote(value) FROM prefs_aside ORDER BY key"),
              testing::ElementsAre("Huge|1.0e+300", "StickerCount|4294967296", "Картинка|X'00FF'"));
  // The refused rows now lie in prefs_aside, so a second opening finds nothing to complain about.
  testing::internal::CaptureStderr();
  prefs = openOrFail(path_);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  expectProgress(*prefs);
  // The key is free again: a new value can be saved under it while the old one stays set aside.
  prefs->SetInt("StickerCount", 1);
  prefs->Save();
  EXPECT_EQ(prefs->saveError(), "");
}

TEST_F(PrefsRecoveryTest, AStoreOfANewerVersionIsReadAndLeftAsItIs) {
  storeProgress();
  rawSql(path_, "PRAGMA user_version = 2; CREATE TABLE rewards (name TEXT)");
  const auto before = folderContents(folder_.path());

  testing::internal::CaptureStderr();
  auto prefs = openOrFail(path_);
  std::string message = testing::internal::GetCapturedStderr();
  expectProgress(*prefs);
  EXPECT_THAT(message, HasSubstr(path_));
  EXPECT_THAT(message, HasSubstr("newer version"));
  EXPECT_THAT(message, HasSubstr("will not be saved"));
  EXPECT_EQ(lineCount(message), 1) << message;

  // The change is kept in memory, while the file has to stay byte for byte as it was.
  prefs->SetInt("AllStarCount", 15);
  EXPECT_EQ(prefs->GetInt("AllStarCount"), 15);
  testing::internal::CaptureStderr();
  prefs->Save();
  prefs->FrameEnded();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(prefs->saveError(), HasSubstr("newer version"));
  // Closing a store writes its changes, so the folder is compared only after that has had its
  // chance.
  prefs.reset();
  EXPECT_EQ(folderContents(folder_.path()), before);
}

TEST_F(PrefsRecoveryTest, ABrokenFileGivesTheValuesItStillHolds) {
  {
    auto prefs = openOrFail(path_);
    for (int i = 0; i < 40; ++i) prefs->SetInt("FindWordGame" + std::to_string(i), i % 4);
  }
  // Damage the key index; the rows themselves stay readable.
  int indexPage = std::stoi(rawRows(path_, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'").at(0));
  std::string bytes = readFile(path_);
  // SQLite counts pages from 1, so page n starts at (n - 1) * 4096; an index on page 3 would start
  // at byte 8192. Sixteen bytes replace sixteen, which keeps the file's length and all other
  // pages.
  bytes.replace((indexPage - 1) * 4096, 16, 16, '\xff');
  // The temporary stream closes at the end of the statement, so the damage is on disk before the
  // store is opened.
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;

  testing::internal::CaptureStderr();
  auto prefs = openOrFail(path_);
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_THAT(message, HasSubstr("moved it to " + path_ + ".broken-"));
  EXPECT_THAT(message, HasSubstr("with the 40 values that could still be read"));
  EXPECT_EQ(lineCount(message), 1) << message;
  ASSERT_EQ(prefs->Keys().size(), 40u);
  // Every fourth value is 0, so the default is -1 to tell a lost value from a stored zero.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(prefs->GetInt("FindWordGame" + std::to_string(i), -1), i % 4);
  prefs.reset();
  // The rebuilt store must itself be complete on disk, not just in the memory of the run that
  // rescued it.
  EXPECT_EQ(openOrFail(path_)->Keys().size(), 40u);
}

TEST_F(PrefsRecoveryTest, OnlyChangedValuesAreWritten) {
  auto prefs = openOrFail(path_);
  prefs->SetInt("AllStarCount", 12);
  prefs->SetString("Имя", "Маша");
  prefs->SetFloat("zero", 0.0f);
  prefs->Save();
  auto unchanged = folderContents(folder_.path());

  prefs->SetInt("AllStarCount", 12);
  prefs->SetString("Имя", "Маша");
  prefs->SetFloat("zero", 0.0f);
  prefs->DeleteKey("never there");
  prefs->Save();
  prefs->FrameEnded();
  EXPECT_EQ(folderContents(folder_.path()), unchanged) << "a save without a change touched the files";

  // -0.0f equals 0.0f in a comparison, so a store that looked for changes with == would miss this
  // one; the sign bit read below shows that it was written.
  prefs->SetFloat("zero", -0.0f);
  prefs->Save();
  EXPECT_NE(folderContents(folder_.path()), unchanged);
  EXPECT_TRUE(std::signbit(openOrFail(path_)->GetFloat("zero")));

  auto empty = openOrFail(folder_.file("empty.sqlite"));
  empty->Save();
  // Taken after the first save, so that creating the second store's file does not count as a
  // change.
  unchanged = folderContents(folder_.path());
  empty->DeleteAll();
  empty->Save();
  EXPECT_EQ(folderContents(folder_.path()), unchanged) << "clearing an empty store touched the files";
}

// Writes its key in the frame it is told to, without a save, as the games write their stars.
class StarWriter : public Component {
 public:
  int frame = -1;
  void Update() override {
    // From -1 the counter moves away from 0 and nothing is written; set to 1, it reaches 0 in the
    // next Update and writes once.
    if (--frame == 0) {
      PlayerPrefs::store().SetInt("PathGame0", 3);
      PlayerPrefs::store().SetInt("PathGameLastLvl", 1);
    }
  }
};

TEST_F(PrefsRecoveryTest, WritesReachTheDiskAtTheEndOfTheirFrame) {
  auto store = openOrFail(path_);
  PlayerPrefs::Use(store.get());
  {
    World world;
    auto& writer = world.CreateObject("Game").AddComponent<StarWriter>();
    world.step(0.02f);
    auto quiet = folderContents(folder_.path());
    world.step(0.02f);
    EXPECT_EQ(folderContents(folder_.path()), quiet) << "a frame without a change touched the files";

    writer.frame = 1;
    world.step(0.02f);
    // Opened while the writing store is still open, so the values must have come from the end of
    // the frame and not from closing.
    auto reader = openOrFail(path_);
    EXPECT_EQ(reader->GetInt("PathGame0"), 3);
    EXPECT_EQ(reader->GetInt("PathGameLastLvl"), 1);
  }
  // The shared pointer is cleared before the store it refers to is destroyed at the end of the
  // test.
  PlayerPrefs::Use(nullptr);
}

TEST_F(PrefsRecoveryTest, AFullDiskMakesNoStoreAndLeavesNoFile) {
  std::string error;
  std::unique_ptr<Prefs> prefs;
  {
    FileSizeLimit full(0);
    prefs = openSqlitePrefs(path_, error);
  }
  EXPECT_FALSE(prefs);
  EXPECT_THAT(error, HasSubstr(path_));
  // The text after << is evaluated only when the check fails, so the iterator is not dereferenced
  // on an empty folder.
  EXPECT_TRUE(fs::is_empty(folder_.path())) << fs::directory_iterator(folder_.path())->path();
}

TEST_F(PrefsRecoveryTest, AFullDiskStillShowsTheProgress) {
  storeProgress();
  const auto before = folderContents(folder_.path());
  std::unique_ptr<Prefs> prefs;
  std::string message;
  {
    // Room for the captured lines, not for the store's journal.
    FileSizeLimit full(4096);
    testing::internal::CaptureStderr();
    prefs = openOrFail(path_);
    prefs->SetInt("AllStarCount", 15);
    prefs->Save();
    // The second save fails like the first, but the message must still be a single line.
    prefs->Save();
    message = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(prefs->GetInt("AllStarCount"), 15);
  EXPECT_EQ(prefs->GetString("Имя"), "Маша");
  EXPECT_FALSE(prefs->saveError().empty());
  EXPECT_EQ(folderContents(folder_.path()), before) << "no empty journal files left behind";
  EXPECT_THAT(message, HasSubstr(path_));
  EXPECT_EQ(lineCount(message), 1) << message;
  // A fresh store reads the 12 from disk, while the one that could not save still shows 15.
  EXPECT_EQ(openOrFail(path_)->GetInt("AllStarCount"), 12);
}

// The store in a folder that cannot be written, as the child's own user sees it.
class ReadOnlyFolderTest : public PrefsRecoveryTest {
 protected:
  ReadOnlyFolderTest() { chmod(folder_.path().c_str(), 0755); }
  // The folder must be writable again before the base class removes it.
  ~ReadOnlyFolderTest() override { chmod(folder_.path().c_str(), 0755); }

  // Opens the store as a user who may not write the folder; empty when it behaves, else what went wrong.
  std::string checkReadOnly(int starsExpected) {
    // The folder may be listed and entered, but no file can be created in it, and so no journal
    // either.
    chmod(folder_.path().c_str(), 0555);
    for (const auto& entry : fs::directory_iterator(folder_.path())) chmod(entry.path().c_str(), 0644);
    auto before = folderContents(folder_.path());
    return runUnprivileged([&]() -> std::string {
      testing::internal::CaptureStderr();
      std::string error;
      std::unique_ptr<Prefs> prefs = openSqlitePrefs(path_, error);
      if (!prefs) return "no store: " + error;
      prefs->SetInt("AllStarCount", 99);
      prefs->Save();
      std::string message = testing::internal::GetCapturedStderr();
      if (prefs->GetString("Имя") != "Маша") return "the progress is not shown";
      if (prefs->GetInt("AllStarCount") != 99) return "a change is not kept in memory";
      if (prefs->saveError().empty()) return "a save that cannot happen reports nothing";
      if (lineCount(message) != 1 || message.find("will not be saved") == std::string::npos)
        return "not one clear line: " + message;
      // Closing is one more chance to write, so the folder is compared after it.
      prefs.reset();
      if (folderContents(folder_.path()) != before) return "the folder changed";
      std::unique_ptr<Prefs> again = openSqlitePrefs(path_, error);
      // The 99 set above must be gone: a new store shows the number that was on disk before.
      if (!again || again->GetInt("AllStarCount") != starsExpected)
        return "the stored stars read " + std::to_string(again ? again->GetInt("AllStarCount") : -1);
      return "";
    });
  }
};

TEST_F(ReadOnlyFolderTest, ShowsTheStoredProgress) {
  storeProgress();
  EXPECT_EQ(checkReadOnly(12), "");
}

// The files as a kill would leave them, the last save in the journal only; with `index` false the journal's
// index is gone too (a crash before it was written, or a copy of the folder without it).
TEST_F(ReadOnlyFolderTest, ShowsWhatTheJournalOfACrashedRunHolds) {
  for (bool index : {true, false}) {
    SCOPED_TRACE(index ? "with the journal's index" : "without the journal's index");
    // Clears what the previous round left; removing a file that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
    storeProgress();
    fs::path crashed = folder_.file("crashed");
    {
      auto prefs = openOrFail(path_);
      prefs->SetInt("AllStarCount", 21);
      prefs->Save();
      // Copied while the store is open, because SQLite normally moves the journal into the main
      // file and deletes it when the last connection closes.
      fs::create_directory(crashed);
      for (const char* suffix : {"", "-wal", "-shm"})
        fs::copy_file(path_ + suffix, crashed / ("prefs.sqlite" + std::string(suffix)));
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::remove(path_ + suffix);
      if (index || std::string(suffix) != "-shm")
        fs::rename(crashed / ("prefs.sqlite" + std::string(suffix)), path_ + suffix);
    }
    fs::remove_all(crashed);
    // With an empty journal the 21 would have to be in the main file, and the check below would
    // prove nothing about recovery.
    ASSERT_GT(fs::file_size(path_ + "-wal"), 0u);
    // The main file alone would give 12; only the journal holds 21.
    EXPECT_EQ(checkReadOnly(21), "");
    // The next round has to delete and create files here again.
    chmod(folder_.path().c_str(), 0755);
  }
}

}  // namespace
}  // namespace engine
