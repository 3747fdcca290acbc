/*
 * Checks the static PrefsStore front end against a real SQLite file, and the key names used with
 * it. The fixture installs its store behind PlayerPrefs, the tests write through PrefsStore, and a
 * second connection to the same file then shows what reached the disk. Key tests need no store:
 * they compare constants and composed keys with plain strings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "engine/prefs.h"
#include "engine/support/temp_folder.h"

namespace {

// A failed open is recorded as a test failure, and a memory store is returned in its place, so
// callers can dereference the result and the test ends with a message instead of a crash.
std::unique_ptr<engine::Prefs> openStore(const std::string& path) {
  std::string error;
  std::unique_ptr<engine::Prefs> prefs = engine::openSqlitePrefs(path, error);
  EXPECT_TRUE(prefs) << error;
  return prefs ? std::move(prefs) : engine::makeMemoryPrefs();
}

// The game's store is an SQLite file; a second look at the file shows what has been saved.
class PrefsStoreTest : public testing::Test {
 protected:
  // PlayerPrefs is handed a raw pointer while store_ keeps ownership, so TearDown must withdraw it
  // before the fixture's members are destroyed.
  void SetUp() override { engine::PlayerPrefs::Use(store_.get()); }
  void TearDown() override { engine::PlayerPrefs::Use(nullptr); }
  std::unique_ptr<engine::Prefs> onDisk() const { return openStore(path_); }

  // Declaration order matters: path_ is built from folder_ and store_ from path_. Destruction runs
  // in reverse, so the store is closed before its folder goes.
  TempFolder folder_;
  std::string path_ = folder_.file("prefs.sqlite");
  std::unique_ptr<engine::Prefs> store_ = openStore(path_);
};

TEST_F(PrefsStoreTest, EveryWriteIsSavedAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> write;
    std::function<void(const engine::Prefs&)> check;
  };
  const std::vector<Case> cases = {
      {"int", [] { PrefsStore::SetVariable("CurrentLevel", 7); },
       [](auto& disk) { EXPECT_EQ(disk.Get("CurrentLevel"), engine::Prefs::Value(int32_t{7})); }},
      {"float", [] { PrefsStore::SetVariable("Volume", 0.25f); },
       [](auto& disk) { EXPECT_EQ(disk.Get("Volume"), engine::Prefs::Value(0.25f)); }},
      {"string literal", [] { PrefsStore::SetVariable("Имя", "Маша"); },
       [](auto& disk) { EXPECT_EQ(disk.Get("Имя"), engine::Prefs::Value(std::string("Маша"))); }},
      {"delete key", [] { PrefsStore::DeleteKey("FirstStart"); },
       [](auto& disk) { EXPECT_EQ(disk.Keys(), std::vector<std::string>{"OneLoading"}); }},
      {"delete all", [] { PrefsStore::DeleteAll(); }, [](auto& disk) { EXPECT_TRUE(disk.Keys().empty()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same two saved keys, whatever the previous one wrote. That is why
    // deleting FirstStart must leave exactly OneLoading.
    store_->DeleteAll();
    store_->SetInt("FirstStart", 1);
    store_->SetInt("OneLoading", 1);
    store_->Save();
    c.write();
    // No Save is called between the write and this check, and store_ is still open, so the value
    // is visible only if PrefsStore saved it itself.
    c.check(*onDisk());
  }
}

TEST_F(PrefsStoreTest, ReadsGiveTheDefaultForMissingKeys) {
  // A stored 2 must win over the default 1; the keys read after it were not written, so their
  // defaults come back.
  PrefsStore::SetVariable("ZvukType", 2);
  EXPECT_EQ(PrefsStore::GetInt("ZvukType", 1), 2);
  EXPECT_EQ(PrefsStore::GetInt("ProgressToReview", 1), 1);
  EXPECT_EQ(PrefsStore::GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(PrefsStore::GetString("Name", "Маша"), "Маша");
}

TEST(PrefsKeysTest, EachConstantNamesItself) {
// The macro turns the constant's name into text and pairs it with the constant's value, so a
// mistyped value shows up as a mismatch with its own name.
#define KEY(name) std::pair<std::string, std::string>(#name, PrefsKeys::name)
  const std::vector<std::pair<std::string, std::string>> keys = {
      KEY(OneLoading),        KEY(OneLoading1),         KEY(BackGame),          KEY(ActiveWordLvlPn),
      KEY(ItemLetterGameLvl), KEY(ActiveFindWordLvlPn), KEY(FindWordGameLvl),   KEY(FirstStart),
      KEY(GameCatalog),       KEY(GameCatalogHome),     KEY(PathGameLvl),       KEY(CurrentLevel),
      KEY(ReturnHome),        KEY(PassGameCount),       KEY(StickerCount),      KEY(PlacedStickers),
      KEY(AllStarCount),      KEY(AllLevelsPassed),     KEY(FirstLetterPassed), KEY(ActiveScratchLvlPn),
      KEY(ActivePuzzleLvlPn), KEY(KidsGames),
  };
#undef KEY
  for (const auto& [name, value] : keys) EXPECT_EQ(value, name);
}

// The index follows the prefix with no separator or padding: 3 gives FindWordGame3 and 10 gives
// ItemLetterGame10.
TEST(PrefsKeysTest, ComposedKeyAppendsThePlainDecimalIndex) {
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"FindWordGame", 3, "FindWordGame3"},           {"STICKER_OPEN", 7, "STICKER_OPEN7"},
      {"STICKER_COMPLETED", 0, "STICKER_COMPLETED0"}, {"ItemLetterGame", 10, "ItemLetterGame10"},
      {"ItemLetterGame", 32, "ItemLetterGame32"},     {"Буква", 5, "Буква5"},
  };
  for (const auto& [prefix, index, key] : cases) EXPECT_EQ(composedKey(prefix, index), key);
}

}  // namespace
