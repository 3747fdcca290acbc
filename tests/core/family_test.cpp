// The family model on real store files: a landed data folder becomes the first child, every child's keys
// stay in their own file, removal moves a store aside and putting it back by hand brings the child back.
#include "core/Family.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, engine::Prefs::Value>;

// Get is dereferenced without a check, which holds because the key has just come from the same
// store's Keys.
Values valuesOf(const engine::Prefs& store) {
  Values values;
  for (const std::string& key : store.Keys()) values[key] = *store.Get(key);
  return values;
}

// Reads a store file directly, past the family, to show what is really on disk. A file that won't
// open fails the test and gives an empty map, so the comparison after it still runs.
Values valuesIn(const std::string& file) {
  std::string error;
  auto store = engine::openSqlitePrefs(file, error);
  EXPECT_TRUE(store) << error;
  return store ? valuesOf(*store) : Values{};
}

class FamilyTest : public testing::Test {
 protected:
  // Each call stands for a new start of the game on the same folder. Tests put the first family in
  // a block of its own so that it is destroyed before the next start; some set values without Save
  // and expect them in the files by then.
  std::unique_ptr<Family> open() { return std::make_unique<Family>(engine::makeSqliteStoreFolder(dir())); }
  std::string dir() const { return folder.path().string(); }
  bool inFolder(const std::string& name) const { return fs::exists(folder.path() / name); }
  std::vector<std::string> removed() const {
    std::vector<std::string> names;
    std::error_code none;
    // With the error code a folder that doesn't exist yet gives an empty range instead of an
    // exception, so before the first removal the list is simply empty.
    for (const auto& entry :
         fs::directory_iterator(folder.path() / engine::StoreFolder::kRemovedFolder, none))
      names.push_back(entry.path().filename().string());
    return names;
  }
  // A failed ASSERT here leaves only this helper; the test itself goes on.
  void add(Family& family, const std::string& name, int picture) {
    std::string error;
    ASSERT_TRUE(family.add(name, picture, error)) << error;
  }
  // A request alone changes nothing; the switch happens in applyPending, so both calls are needed
  // before playing() means the new child.
  void choose(Family& family, int index) {
    family.requestChoice(index);
    family.applyPending();
  }

  TempFolder folder;
};

TEST_F(FamilyTest, AStoreOfTheLandedGameBecomesTheFirstChildWithEveryKey) {
  // The family works on a copy, which keeps the fixture as it is for the next run.
  fs::copy_file(BUKVA_FIXTURES "/core/landed_prefs.sqlite", folder.file("prefs.sqlite"));
  const Values landed = valuesIn(BUKVA_FIXTURES "/core/landed_prefs.sqlite");
  // Guards the comparisons below, which would also hold for two empty stores.
  ASSERT_GT(landed.size(), 30u);
  {
    auto family = open();
    ASSERT_EQ(family->children().size(), 1u);
    EXPECT_EQ(family->children()[0].store, "prefs.sqlite");
    EXPECT_EQ(valuesOf(family->storeOf(0)), landed);
    // What the game reads is the same as before, the first start included.
    for (const auto& [key, value] : landed) EXPECT_EQ(family->playing().Get(key), value) << key;
    EXPECT_EQ(family->familyStore().GetInt("FirstStart"), 1);
  }
  EXPECT_EQ(valuesIn(folder.file("prefs.sqlite")), landed);
  auto again = open();
  EXPECT_EQ(again->children().size(), 1u);
  EXPECT_EQ(valuesOf(again->storeOf(0)), landed);
}

TEST_F(FamilyTest, EachChildsKeysLiveInTheirOwnFileAndTheFirstStartInTheFamilys) {
  {
    auto family = open();
    family->playing().SetInt("AllStarCount", 9);
    // Written through the playing child, yet this key goes to the family's store. That is why the
    // first child's file below holds AllStarCount alone, and why the key still reads 1 after the
    // switch to the second child.
    family->playing().SetInt("FirstStart", 1);
    add(*family, "Аня", 4);
    choose(*family, 1);
    family->playing().SetInt("AllStarCount", 3);
    family->playing().SetString("TrainerText", "МАМА");
    EXPECT_EQ(family->playing().GetInt("FirstStart"), 1);
  }
  auto family = open();
  ASSERT_EQ(family->children().size(), 2u);
  EXPECT_EQ(family->chosen(), 1);
  EXPECT_EQ(family->children()[1].name, "Аня");
  EXPECT_EQ(family->children()[1].picture, 4);
  EXPECT_EQ(valuesIn(folder.file("prefs.sqlite")), (Values{{"AllStarCount", 9}}));
  EXPECT_EQ(valuesIn(folder.file(family->children()[1].store)),
            (Values{{"AllStarCount", 3}, {"TrainerText", std::string("МАМА")}}));
  EXPECT_EQ(family->familyStore().GetInt("FirstStart"), 1);
  // The playing view lists the child's own two keys and the family's FirstStart together, in
  // sorted order.
  EXPECT_EQ(family->playing().Keys(),
            (std::vector<std::string>{"AllStarCount", "FirstStart", "TrainerText"}));
}

TEST_F(FamilyTest, AChoiceWaitsForTheNextBuildAndAResetKeepsTheFamilysKeys) {
  auto family = open();
  add(*family, "", 2);
  family->requestChoice(1);
  EXPECT_EQ(family->chosen(), 0);
  EXPECT_TRUE(family->applyPending());
  EXPECT_EQ(family->chosen(), 1);
  // The request was used up by the first call, so a second finds nothing to do.
  EXPECT_FALSE(family->applyPending());
  family->playing().SetInt("FirstStart", 1);
  family->playing().SetInt("PathGame0", 3);
  // Clears the playing child's keys, while FirstStart, kept by the family, outlives the reset.
  family->playing().DeleteAll();
  EXPECT_FALSE(family->playing().HasKey("PathGame0"));
  EXPECT_EQ(family->playing().GetInt("FirstStart"), 1);
}

TEST_F(FamilyTest, TheFamilyKeepsToSixChildrenWithAPictureEach) {
  auto family = open();
  struct Case {
    int picture;
    bool added;
  };
  // The child the family starts with has picture 0, so 0 is taken; -1 and 12 are outside the range
  // 0 to 11. Pictures 1 to 5 bring the family to six, after which 6 is refused although it is
  // free, because the family is full.
  for (Case c : {Case{0, false}, Case{12, false}, Case{-1, false}, Case{1, true}, Case{1, false},
                 Case{2, true}, Case{3, true}, Case{4, true}, Case{5, true}, Case{6, false}}) {
    std::string error;
    EXPECT_EQ(family->add("", c.picture, error), c.added) << c.picture << " " << error;
    if (!c.added) {
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_EQ(family->children().size(), 6u);
  std::string error;
  // Picture 3 belongs to another child and is refused. Moving child 0 to 11 gives picture 0 back,
  // so the free ones are 0 and 6 to 10.
  EXPECT_FALSE(family->setPicture(0, 3, error));
  EXPECT_TRUE(family->setPicture(0, 11, error));
  EXPECT_EQ(family->freePictures(), (std::vector<int>{0, 6, 7, 8, 9, 10}));
}

TEST_F(FamilyTest, ARemovedChildsStoreIsKeptAsideAndPutBackByHandTheyComeBack) {
  std::string store;
  {
    auto family = open();
    add(*family, "Ваня", 3);
    // The name is taken now because index 1 is gone once the child is removed.
    store = family->children()[1].store;
    family->storeOf(1).SetInt("AllStarCount", 21);
    family->storeOf(1).Save();
    std::string error;
    ASSERT_TRUE(family->remove(1, error)) << error;
    EXPECT_FALSE(family->remove(0, error));  // the last child stays
    EXPECT_EQ(family->children().size(), 1u);
  }
  EXPECT_FALSE(inFolder(store));
  ASSERT_EQ(removed().size(), 1u);
  EXPECT_EQ(valuesIn(folder.file(std::string("removed/") + removed()[0])), (Values{{"AllStarCount", 21}}));
  // A start doesn't look into the removed folder: the child stays away until the file is moved
  // back.
  EXPECT_EQ(open()->children().size(), 1u);

  // Both paths are worked out before the move, while removed() still lists the file. It goes back
  // under the name it has there, and the next start takes it in as a child although no list names
  // it.
  fs::rename(folder.path() / "removed" / removed()[0], folder.path() / removed()[0]);
  auto family = open();
  ASSERT_EQ(family->children().size(), 2u);
  EXPECT_EQ(family->storeOf(1).GetInt("AllStarCount"), 21);
  // A new child never takes the name of a store that once was another's.
  add(*family, "", 5);
  EXPECT_NE(family->children()[2].store, store);
}

TEST_F(FamilyTest, ThePlayingChildIsRemovedAtTheNextBuildAndTheFirstOtherPlays) {
  auto family = open();
  add(*family, "", 1);
  add(*family, "", 2);
  choose(*family, 2);
  std::string store = family->children()[2].store;
  family->playing().SetInt("AllStarCount", 6);
  std::string error;
  ASSERT_TRUE(family->remove(2, error));
  // The store in play can't be taken away at once, so the removal is only noted: the child still
  // counts among the three until applyPending moves the file and hands play to index 0.
  EXPECT_TRUE(family->pending());
  EXPECT_EQ(family->children().size(), 3u);
  family->applyPending();
  EXPECT_EQ(family->chosen(), 0);
  EXPECT_EQ(family->children().size(), 2u);
  EXPECT_FALSE(inFolder(store));
  EXPECT_EQ(removed().size(), 1u);
}

TEST_F(FamilyTest, AListThatNamesAStoreTwiceOrOutsideTheFolderKeepsOnlyTheChildrenWithTheirOwn) {
  // In turn: the first child's own store, a path leading out of the folder, the family's store,
  // and no name at all. The folder is shared by the passes, and each writes its bad entry over
  // what the last one left.
  for (const char* store : {"prefs.sqlite", "../elsewhere.sqlite", "family.sqlite", ""}) {
    {
      auto family = open();
      family->familyStore().SetInt("ChildCount", 2);
      // Children are numbered from 0 in the keys, so Child1Store is the second child's.
      family->familyStore().SetString("Child1Store", store);
      family->familyStore().Save();
    }
    auto family = open();
    EXPECT_EQ(family->children().size(), 1u) << store;
    EXPECT_EQ(family->children()[0].store, "prefs.sqlite");
  }
  // Dropping the child isn't enough: the outside path must not have been opened either, as that
  // could create the file.
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "elsewhere.sqlite"));
}

TEST_F(FamilyTest, AFamilyStoreDamagedBeyondReadingStillFindsEveryChildsProgress) {
  {
    auto family = open();
    add(*family, "Аня", 3);
    add(*family, "Ваня", 5);
    for (int i = 0; i < 3; ++i) {
      family->storeOf(i).SetInt("AllStarCount", 10 + i);
      family->storeOf(i).Save();
    }
  }
  // Done after the block, when the family has closed its files. Truncating leaves only this text,
  // so the list of children is lost and they have to be found by their store files.
  std::ofstream(folder.file("family.sqlite"), std::ios::trunc) << "not a store";
  auto family = open();
  ASSERT_EQ(family->children().size(), 3u);
  // A set, because the order in which the children are found again is not part of the promise;
  // what counts is that 10, 11 and 12 are all there.
  std::set<int> stars;
  for (int i = 0; i < 3; ++i) stars.insert(family->storeOf(i).GetInt("AllStarCount"));
  EXPECT_EQ(stars, (std::set<int>{10, 11, 12}));
}

}  // namespace
