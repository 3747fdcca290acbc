/*
 * Checks that a key-value store keeps typed values and, for its SQLite form, when data reaches the
 * file and what happens if that file is damaged or cannot be written. Shared cases run once over
 * memory and once over SQLite, where the store is closed and reopened between writing and reading.
 * The SQLite cases often open a second store on the same path to learn what is on disk, because
 * the store under test also shows changes it has not saved yet. Others compare the size of the
 * write-ahead log, or prepare files by hand and capture stderr. The final case swaps the
 * process-wide store and puts the default back.
 */
#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/open_store.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// NaN is unequal to itself, so the variant's own comparison would reject a NaN that was stored
// correctly. Two floats count as the same when both are NaN; everything else, a type mismatch
// included, is left to the variant, which compares the held type before the value.
bool sameValue(const Prefs::Value& a, const Prefs::Value& b) {
  auto fa = std::get_if<float>(&a);
  auto fb = std::get_if<float>(&b);
  if (fa && fb && std::isnan(*fa)) return std::isnan(*fb);
  return a == b;
}

// A variant holds one alternative at a time, so just one of the three lookups gives a pointer and
// one setter runs. A new type in Prefs::Value needs a branch here, or its cases would write
// nothing.
void setValue(Prefs& prefs, const std::string& key, const Prefs::Value& value) {
  if (auto number = std::get_if<int32_t>(&value)) prefs.SetInt(key, *number);
  if (auto real = std::get_if<float>(&value)) prefs.SetFloat(key, *real);
  if (auto text = std::get_if<std::string>(&value)) prefs.SetString(key, *text);
}

// The same behaviour from both stores; for the SQLite store `persist` saves, closes and reopens it.
class PrefsBehaviour : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { prefs_ = GetParam() ? openOrFail(path_) : makeMemoryPrefs(); }

  // The old store is destroyed before the new one opens. Assigning directly would open the second
  // store while the first still held the file.
  void persist() {
    if (!GetParam()) return;
    prefs_->Save();
    prefs_.reset();
    prefs_ = openOrFail(path_);
  }

  // Declaration order matters: path_ is built from folder_, and since members are destroyed in
  // reverse, the store closes before its folder object goes.
  TempFolder folder_;
  std::string path_ = folder_.file("prefs.sqlite");
  std::unique_ptr<Prefs> prefs_;
};

// The parameter becomes the last part of the test name, Memory or Sqlite, so a failure shows which
// store it came from.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsBehaviour, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST_P(PrefsBehaviour, KeepsEachValueWithItsType) {
  // The values sit where a type or some bytes could get lost: 3.0f could come back as an integer,
  // "42" as a number, an empty string as an absent key. The string with an inner zero gives its
  // length, 3, because building it from the literal alone would stop after "a".
  const std::vector<std::pair<std::string, Prefs::Value>> cases = {
      {"intMax", std::numeric_limits<int32_t>::max()},
      {"intMin", std::numeric_limits<int32_t>::min()},
      {"zero", 0},
      {"tenth", 0.1f},
      {"whole float", 3.0f},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"digits", std::string("42")},
      {"empty", std::string()},
      {"Cyrillic text", std::string("Ёжик в тумане")},
      {"inner zero byte", std::string("a\0b", 3)},
  };
  for (const auto& [key, value] : cases) setValue(*prefs_, key, value);
  persist();
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    std::optional<Prefs::Value> stored = prefs_->Get(key);
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->index(), value.index());
    EXPECT_TRUE(sameValue(*stored, value));
    // Asked for another type, a key reads as the default.
    if (!std::holds_alternative<int32_t>(value)) {
      // -7 and the other defaults below match none of the stored values, so getting one back
      // proves the default was used rather than a converted value.
      EXPECT_EQ(prefs_->GetInt(key, -7), -7);
    }
    if (!std::holds_alternative<float>(value)) {
      EXPECT_EQ(prefs_->GetFloat(key, -7.5f), -7.5f);
    }
    if (!std::holds_alternative<std::string>(value)) {
      EXPECT_EQ(prefs_->GetString(key, "default"), "default");
    }
  }
}

TEST_P(PrefsBehaviour, KeyWrittenWithZeroCountsAsPresent) {
  prefs_->SetInt("STICKER_OPEN7", 0);
  persist();
  EXPECT_TRUE(prefs_->HasKey("STICKER_OPEN7"));
  // The default 5 differs from the stored 0, which tells a key holding zero from a missing key;
  // the unwritten key below does give 5.
  EXPECT_EQ(prefs_->GetInt("STICKER_OPEN7", 5), 0);
  EXPECT_FALSE(prefs_->HasKey("STICKER_OPEN8"));
  EXPECT_EQ(prefs_->GetInt("STICKER_OPEN8", 5), 5);
}

TEST_P(PrefsBehaviour, DeleteKeyRemovesOnlyThatKey) {
  prefs_->SetInt("gone", 1);
  prefs_->SetInt("kept", 2);
  prefs_->SetInt("back again", 3);
  persist();
  prefs_->DeleteKey("gone");
  // This key is deleted and written again with no save in between. The later write has to win, so
  // 4 must survive, not the deletion and not the 3 from before.
  prefs_->DeleteKey("back again");
  prefs_->SetInt("back again", 4);
  EXPECT_FALSE(prefs_->HasKey("gone"));
  persist();
  EXPECT_EQ(prefs_->Keys(), (std::vector<std::string>{"back again", "kept"}));
  EXPECT_EQ(prefs_->GetInt("back again"), 4);
}

TEST_P(PrefsBehaviour, DeleteAllLeavesOnlyLaterWrites) {
  prefs_->SetInt("CurrentLevel", 5);
  prefs_->SetString("name", "old");
  persist();
  prefs_->DeleteAll();
  EXPECT_TRUE(prefs_->Keys().empty());
  // The wipe and this write go into the same save, so the wipe must take effect first or it would
  // remove FirstStart as well.
  prefs_->SetInt("FirstStart", 1);
  persist();
  EXPECT_EQ(prefs_->Keys(), std::vector<std::string>{"FirstStart"});
  EXPECT_EQ(prefs_->GetInt("CurrentLevel"), 0);
}

TEST_P(PrefsBehaviour, CyrillicKeysAreKeptApart) {
  // These three letters share the first UTF-8 byte D0 and differ in the second: 91 for Б, 81 for
  // Ё, 95 for Е. Comparing or cutting keys by single bytes would mix them up.
  prefs_->SetInt("LetterБ", 0);
  prefs_->SetInt("LetterЁ", 1);
  prefs_->SetInt("LetterЕ", 2);
  prefs_->SetString("Буква", "Я");
  persist();
  // Keys are sorted by their UTF-8 bytes: Ё comes before А..Я.
  EXPECT_EQ(prefs_->Keys(), (std::vector<std::string>{"LetterЁ", "LetterБ", "LetterЕ", "Буква"}));
  EXPECT_EQ(prefs_->GetInt("LetterЁ"), 1);
  EXPECT_EQ(prefs_->GetInt("LetterЕ"), 2);
  EXPECT_EQ(prefs_->GetString("Буква"), "Я");
}

class SqlitePrefsTest : public testing::Test {
 protected:
  TempFolder folder_;
  std::string path_ = folder_.file("prefs.sqlite");
};

TEST_F(SqlitePrefsTest, WriteIsVisibleAtOnceAndOnDiskAfterSave) {
  auto prefs = openOrFail(path_);
  prefs->SetInt("ZvukType", 2);
  // Set and deleted before any save, so this key must not turn up in the file later.
  prefs->SetInt("LetterА", 0);
  prefs->DeleteKey("LetterА");
  EXPECT_EQ(prefs->GetInt("ZvukType", 1), 2);
  EXPECT_FALSE(prefs->HasKey("LetterА"));
  // The temporary store reads the file on its own and closes at the end of the statement. It must
  // not see the key, as nothing has been saved yet.
  EXPECT_FALSE(openOrFail(path_)->HasKey("ZvukType"));
  prefs->Save();
  auto reader = openOrFail(path_);
  EXPECT_EQ(reader->GetInt("ZvukType", 1), 2);
  EXPECT_FALSE(reader->HasKey("LetterА"));
}

TEST_F(SqlitePrefsTest, DeleteAllReachesDiskOnlyAtSave) {
  auto prefs = openOrFail(path_);
  prefs->SetInt("AllStarCount", 9);
  prefs->Save();
  prefs->DeleteAll();
  // The first store already shows no keys, yet the file keeps the old one until the next save.
  EXPECT_TRUE(openOrFail(path_)->HasKey("AllStarCount"));
  prefs->Save();
  EXPECT_TRUE(openOrFail(path_)->Keys().empty());
}

// A key changed and changed back, deleted and set again, or everything deleted and set as it was: the file
// is not written (nor synced to the disk).
TEST_F(SqlitePrefsTest, AStoreSetBackToWhatItHoldsIsNotWritten) {
  {
    // The inner scope closes this store, which puts both keys on disk without an explicit save.
    // They are the state that later changes are measured against.
    auto prefs = openOrFail(path_);
    prefs->SetInt("OneLoading", 0);
    prefs->SetString("PlacedStickers", "1,2");
  }
  auto prefs = openOrFail(path_);
  // SQLite appends commits to the "-wal" file, so an unchanged size while the store stays open
  // means that a save wrote nothing. A missing log counts as 0.
  auto journal = [&] { return fs::exists(path_ + "-wal") ? fs::file_size(path_ + "-wal") : 0; };
  uintmax_t before = journal();
  // Three ways to end where the store began: a value changed and restored, a key deleted and set
  // again, and a new key added and removed.
  auto setBack = [&] {
    prefs->SetInt("OneLoading", 1);
    prefs->SetInt("OneLoading", 0);
    prefs->DeleteKey("PlacedStickers");
    prefs->SetString("PlacedStickers", "1,2");
    prefs->SetInt("StickerCount", 3);
    prefs->DeleteKey("StickerCount");
  };
  setBack();
  prefs->Save();
  EXPECT_EQ(journal(), before);
  // Even a full wipe must be compared with the file by content: both keys return with their old
  // values, so there is nothing to write.
  prefs->DeleteAll();
  prefs->SetInt("OneLoading", 0);
  prefs->SetString("PlacedStickers", "1,2");
  prefs->Save();
  EXPECT_EQ(journal(), before);
  // A change after a save is measured against what that save wrote.
  prefs->SetInt("OneLoading", 1);
  prefs->Save();
  EXPECT_GT(journal(), before);
  before = journal();
  // The file now holds 1, so going to 0 and back to 1 is no change, although 0 was the value on
  // disk when the test began.
  prefs->SetInt("OneLoading", 0);
  prefs->SetInt("OneLoading", 1);
  prefs->Save();
  EXPECT_EQ(journal(), before);
  // This time only one of the two keys comes back, so the wipe is a real change and PlacedStickers
  // has to leave the file.
  prefs->DeleteAll();
  prefs->SetInt("OneLoading", 1);
  prefs->Save();
  prefs.reset();
  auto reader = openOrFail(path_);
  EXPECT_EQ(reader->Keys().size(), 1u);
  EXPECT_EQ(reader->GetInt("OneLoading"), 1);
}

// The splash's flag is set as a run starts and cleared as it ends: a run that changes nothing else leaves the
// file alone, while a flag that is still set when another key changes goes to the disk with it.
TEST_F(SqlitePrefsTest, ARunFlagWaitsForAnotherChange) {
  openOrFail(path_)->SetInt("OneLoading", 0);
  auto prefs = openOrFail(path_);
  auto journal = [&] { return fs::exists(path_ + "-wal") ? fs::file_size(path_ + "-wal") : 0; };
  uintmax_t before = journal();
  prefs->SetRunFlag("OneLoading", 1);
  // Neither an explicit save nor the end of a frame may write a flag that is the sole change. The
  // store itself reads 1 while the file still holds 0.
  prefs->Save();
  prefs->FrameEnded();
  prefs->SetRunFlag("OneLoading", 1);
  prefs->Save();
  EXPECT_EQ(journal(), before);
  EXPECT_EQ(prefs->GetInt("OneLoading"), 1);
  EXPECT_EQ(openOrFail(path_)->GetInt("OneLoading"), 0);
  // Back to the value on disk before closing. The last part of this test covers the opposite case,
  // a flag that still differs at that point.
  prefs->SetRunFlag("OneLoading", 0);
  prefs.reset();
  EXPECT_EQ(journal(), before);

  prefs = openOrFail(path_);
  prefs->SetRunFlag("OneLoading", 1);
  prefs->SetInt("StickerCount", 2);
  // There is no Save call here, so the end of the frame itself must write the counter, and the
  // waiting flag with it.
  prefs->FrameEnded();
  auto reader = openOrFail(path_);
  EXPECT_EQ(reader->GetInt("OneLoading"), 1);
  EXPECT_EQ(reader->GetInt("StickerCount"), 2);
  reader.reset();
  // A plain write of the key after the flag makes it due like any other.
  prefs->SetRunFlag("OneLoading", 0);
  // The value in memory is already 0 while the file holds 1. A store that dropped writes equal to
  // its current value would lose this one.
  prefs->SetInt("OneLoading", 0);
  prefs->Save();
  EXPECT_EQ(openOrFail(path_)->GetInt("OneLoading"), 0);
  // A flag still changed as the store closes is written then.
  prefs->SetRunFlag("OneLoading", 1);
  prefs.reset();
  EXPECT_EQ(openOrFail(path_)->GetInt("OneLoading"), 1);
}

TEST_F(SqlitePrefsTest, ClosingTheStoreSavesWhatIsPending) {
  // The temporary store is destroyed at the end of this statement, and its closing is what saves
  // the value.
  openOrFail(path_)->SetInt("StickerCount", 3);
  EXPECT_EQ(openOrFail(path_)->GetInt("StickerCount"), 3);
}

// The bytes of a store file of a few pages.
std::string storeBytes(const std::string& path) {
  {
    auto prefs = openOrFail(path);
    // 200 values of 100 characters make at least 20000 bytes, more than four 4096-byte pages, so
    // there is a second page to damage and enough content to cut in half.
    for (int i = 0; i < 200; ++i) prefs->SetString("FindWordGame" + std::to_string(i), std::string(100, 'x'));
  }
  std::string bytes = readFile(path);
  fs::remove(path);
  return bytes;
}

// The bytes of a valid database that is not a store of ours.
std::string foreignDatabase(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // Runs every statement in the string. A failure is reported with SQLite's message, but the
  // function goes on and still closes the database.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  std::string bytes = readFile(path);
  fs::remove(path);
  return bytes;
}

// Sorting makes positions predictable: a database's name is a prefix of its journal's name, so the
// database comes first.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(SqlitePrefsTest, BrokenFileIsMovedAsideAndAFreshStoreStarts) {
  const std::string store = storeBytes(folder_.file("store"));
  std::string damagedHeader = store;
  // The first page stays intact, so the file still begins like a good database and the damage has
  // to be noticed further in.
  damagedHeader.replace(4096, 100, 100, '\xff');  // the header of the second 4096-byte page
  // The last two cases are sound databases with the wrong contents. The final one even has a table
  // called prefs and a user_version of 1, so only its columns give it away.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", std::string(3000, 'Z')},
      {"shorter than a header", "SQLite format 3"},
      {"truncated", store.substr(0, store.size() / 2)},
      {"damaged page header", damagedHeader},
      {"foreign tables", foreignDatabase(folder_.file("foreign"), "CREATE TABLE scores (name, points);")},
      {"other prefs columns",
       foreignDatabase(folder_.file("columns"), "CREATE TABLE prefs (k, v); PRAGMA user_version = 1;")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    TempFolder folder;
    std::string path = folder.file("prefs.sqlite");
    writeFile(path, bytes);

    testing::internal::CaptureStderr();
    auto prefs = openOrFail(path);
    std::string message = testing::internal::GetCapturedStderr();

    std::vector<fs::path> aside = filesStartingWith(folder.path(), "prefs.sqlite.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), bytes);
    // The trailing space matters: the name of the moved file also begins with this path, so
    // without the space that name alone would satisfy the check.
    EXPECT_NE(message.find(path + " "), std::string::npos) << message;
    EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(prefs->Keys().empty());
    prefs->SetInt("FirstStart", 1);
    prefs.reset();
    // The second opening must be silent, which shows that the replacement is a complete store and
    // not another file to be moved aside.
    testing::internal::CaptureStderr();
    EXPECT_EQ(openOrFail(path)->GetInt("FirstStart"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST_F(SqlitePrefsTest, JournalOfABrokenFileGoesAsideWithIt) {
  std::string journal;
  {
    auto prefs = openOrFail(path_);
    prefs->SetInt("AllStarCount", 30);
    prefs->Save();
    // Read while the store is open, because SQLite normally removes the log when the last
    // connection closes.
    journal = readFile(path_ + "-wal");
  }
  ASSERT_FALSE(journal.empty());
  // Closing the store has left a good database, so the broken pair is put together by hand:
  // garbage as the database, with the genuine log beside it.
  writeFile(path_, std::string(3000, 'Z'));
  writeFile(path_ + "-wal", journal);
  testing::internal::CaptureStderr();
  auto prefs = openOrFail(path_);
  // The text is not needed, but the capture has to end, as GoogleTest allows only one at a time.
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(prefs->Keys().empty());
  std::vector<fs::path> aside = filesStartingWith(folder_.path(), "prefs.sqlite.broken-");
  // Two entries are expected, the database and then its log under the same new name plus "-wal".
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(readFile(aside[0].string() + "-wal"), journal);
}

TEST_F(SqlitePrefsTest, EmptyFileBecomesAStoreWithoutComplaint) {
  // SQLite takes a zero-length file for an empty database, so unlike garbage it is neither moved
  // aside nor reported.
  writeFile(path_, "");
  testing::internal::CaptureStderr();
  openOrFail(path_)->SetInt("CurrentLevel", 4);
  EXPECT_EQ(openOrFail(path_)->GetInt("CurrentLevel"), 4);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SqlitePrefsTest, PlaceThatCannotHoldTheFileGivesAnError) {
  writeFile(folder_.file("plain file"), "x");
  fs::create_directory(folder_.file("a folder"));
  // Three obstacles: the parent folder is missing, the parent is a plain file, and the path itself
  // is a folder.
  for (const std::string& path : {folder_.file("missing/prefs.sqlite"),
                                  folder_.file("plain file/prefs.sqlite"), folder_.file("a folder")}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(openSqlitePrefs(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  // A failed opening must leave the place as it was, neither creating the missing parent nor
  // moving the folder aside.
  EXPECT_FALSE(fs::exists(folder_.file("missing")));
  EXPECT_TRUE(fs::is_directory(folder_.file("a folder")));
}

TEST_F(SqlitePrefsTest, FailedSaveKeepsEverythingForTheNextOne) {
  std::string folder = folder_.file("data");
  std::string path = folder + "/prefs.sqlite";
  fs::create_directory(folder);
  auto prefs = openOrFail(path);
  prefs->SetInt("AllStarCount", 12);
  prefs->Save();

  // Takes the database away from under the open store, so the next save has nowhere to write.
  fs::remove_all(folder);
  prefs->SetInt("StickerCount", 2);
  testing::internal::CaptureStderr();
  prefs->Save();
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("cannot save"), std::string::npos) << message;
  EXPECT_NE(message.find(path), std::string::npos) << message;
  EXPECT_EQ(prefs->GetInt("StickerCount"), 2);

  fs::create_directory(folder);
  // The file starts from nothing here, so writing just the pending StickerCount is not enough.
  // AllStarCount, saved earlier and lost with the folder, must be written again.
  prefs->Save();
  auto reader = openOrFail(path);
  EXPECT_EQ(reader->GetInt("AllStarCount"), 12);
  EXPECT_EQ(reader->GetInt("StickerCount"), 2);
}

TEST_F(SqlitePrefsTest, SaveOnAFullDiskIsRetriedLater) {
  auto prefs = openOrFail(path_);
  prefs->SetInt("AllStarCount", 12);
  prefs->Save();
  prefs->SetString("big", std::string(1 << 20, 'b'));
  prefs->SetInt("StickerCount", 2);
  std::string message;
  {
    // The 1 MiB string is sixteen times this limit, so the save cannot fit. The limit ends with
    // the block, before the retry.
    FileSizeLimit full(64 * 1024);
    testing::internal::CaptureStderr();
    prefs->Save();
    message = testing::internal::GetCapturedStderr();
  }
  EXPECT_NE(message.find("cannot save"), std::string::npos) << message;
  // The counter alone would have fitted, but a save is all or nothing, so it must be absent along
  // with the big string.
  EXPECT_FALSE(openOrFail(path_)->HasKey("StickerCount"));
  prefs->Save();
  auto reader = openOrFail(path_);
  EXPECT_EQ(reader->GetInt("AllStarCount"), 12);
  EXPECT_EQ(reader->GetInt("StickerCount"), 2);
  EXPECT_EQ(reader->GetString("big").size(), 1u << 20);
}

TEST(PlayerPrefsTest, UsesAMemoryStoreUntilTheAppChoosesOne) {
  PlayerPrefs::store().SetInt("ZvukType", 2);
  EXPECT_EQ(PlayerPrefs::store().GetInt("ZvukType"), 2);
  auto chosen = makeMemoryPrefs();
  PlayerPrefs::Use(chosen.get());
  EXPECT_EQ(&PlayerPrefs::store(), chosen.get());
  // Choosing another store does not carry over the values written to the previous one.
  EXPECT_FALSE(PlayerPrefs::store().HasKey("ZvukType"));
  // The global keeps a raw pointer while `chosen` owns the store, so the pointer is reset before
  // the store is destroyed.
  PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace engine
