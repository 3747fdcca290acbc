/*
 * Loads level lists from a fixture folder through LevelsSettings::Load and checks each field that
 * comes out. The default file must give four levels, which the tests pick by index: the first is
 * filled in, the second comes back with little more than its word, the third has its own colour
 * and wordsContain, and the fourth has an empty word. Another test passes file names that must
 * give no levels and a message on stderr.
 */
#include <gtest/gtest.h>

#include "core/LevelsSettings.h"

namespace {

engine::Resources fixture() { return engine::Resources(std::string(BUKVA_FIXTURES) + "/core/levels"); }

constexpr engine::Color kDefaultHighlight{0.2190779f, 0.8301887f, 0.08928439f, 1};

TEST(LevelsSettingsTest, ALevelReadsItsWordsPicturesAndClipsInOrder) {
  auto res = fixture();
  auto settings = LevelsSettings::Load(res);
  // An assertion that ends the test, since the lines below index into the list.
  ASSERT_EQ(settings.levels.size(), 4u);
  const Level& a = settings.levels[0];
  EXPECT_EQ(a.word, "А");
  EXPECT_EQ(a.words, (std::vector<std::string>{"арбуз", "автобус"}));
  ASSERT_EQ(a.sprites.size(), 2u);
  ASSERT_TRUE(a.sprites[0]);
  EXPECT_EQ(a.sprites[0]->path, "Words/арбуз");
  EXPECT_FALSE(a.sprites[1]);  // no such picture: the place stays, empty
  ASSERT_EQ(a.wordName.size(), 2u);
  EXPECT_FALSE(a.wordName[0]->missing);
  // A clip that is not found is still an object, marked missing, while a picture that is not found
  // is a null entry. Either way the index still matches the one in words.
  EXPECT_TRUE(a.wordName[1]->missing);
  ASSERT_EQ(a.Voicing.size(), 1u);
  EXPECT_EQ(a.Voicing[0]->path, "Voicing/арбуз");
  EXPECT_EQ(a.backGroundColor, (engine::Color{0.9f, 0.6f, 0.4f, 0.5f}));
}

TEST(LevelsSettingsTest, MissingMembersStayEmptyAndTheColourKeepsItsDefault) {
  auto res = fixture();
  auto settings = LevelsSettings::Load(res);
  ASSERT_EQ(settings.levels.size(), 4u);
  const Level& b = settings.levels[1];
  EXPECT_EQ(b.word, "Б");
  EXPECT_TRUE(b.words.empty());
  EXPECT_TRUE(b.sprites.empty());
  EXPECT_TRUE(b.wordName.empty());
  EXPECT_TRUE(b.Voicing.empty());
  EXPECT_EQ(b.backGroundColor, kDefaultHighlight);
  EXPECT_FALSE(b.wordsContain) << "words begin with their letter unless the level says otherwise";
  EXPECT_FALSE(settings.levels[0].wordsContain);
  EXPECT_TRUE(settings.levels[2].wordsContain);
  EXPECT_EQ(settings.levels[2].backGroundColor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
  const Level& odd = settings.levels[3];
  EXPECT_EQ(odd.word, "");
  EXPECT_EQ(odd.words, (std::vector<std::string>{"гриб", ""}));
  EXPECT_EQ(odd.backGroundColor, kDefaultHighlight);
  EXPECT_FALSE(odd.wordsContain);
}

TEST(LevelsSettingsTest, ABadFileGivesNoLevelsAndALineNamingIt) {
  auto res = fixture();
  for (const char* file : {"broken.json", "list.json", "absent.json"}) {
    SCOPED_TRACE(file);
    // The capture has to start before Load and end in the same pass, because googletest allows one
    // stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LevelsSettings::Load(res, file).levels.empty());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(file), std::string::npos) << err;
  }
}

}  // namespace
