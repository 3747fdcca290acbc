/*
 * Checks the letter modes from two sides. The LetterModesTest cases run a game world and follow
 * ChangeZvuki through its effects: list, voicing, ticked box, spoken name, stored preference and a
 * new grid. The LetterListTest cases need no world and call letterListResource and readLetterList
 * directly, including on files that cannot be used.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "alphabet/support/alphabet_world.h"
#include "core/QuestionList.h"
#include "engine/object.h"
#include "engine/resources.h"

namespace alphabet_test {
namespace {

using LetterModesTest = AlphabetTest;

TEST_F(LetterModesTest, EachModeLoadsItsListSpeaksItsNameAndRebuildsTheGrid) {
  struct Case {
    const char* argument;
    int listType;
    int voicing;  // after letter names were chosen before
    int mode;
    int tick;
    const char* spoken;
  };
  // The mode is the list type plus one. The ticks follow the list type except for the first two,
  // which are swapped: "звуки" ticks box 1 and "буквы" box 0. Only "звуки" turns the voicing to 1;
  // the vowel and consonant lists keep the 2 chosen before.
  const Case cases[] = {
      {"звуки", 0, 1, 1, 1, "Music/звуки"},
      {"буквы", 1, 2, 2, 0, "Music/буквы"},
      {"гласные", 2, 2, 3, 2, "Music/гласные"},
      {"согласные", 2, 2, 3, 2,
       "Music/гласные"},  // the Russian word holds "гласные": only "soglas" picks consonants
      {"soglas", 3, 2, 4, 3, "Music/согласные"},
      {"zvon", 4, 2, 5, 4, "Music/звонкие"},
      {"glux", 5, 2, 6, 5, "Music/глухие"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    build();
    gm().ChangeZvuki("буквы");
    run(3);
    forgetSounds();
    // Moves off the first page, so that the return to page 1 below can be told from no change.
    gm().bc = 3;
    int saves = prefs_.saves;

    gm().ChangeZvuki(c.argument);
    EXPECT_TRUE(holdsList(gm(), c.listType));
    EXPECT_EQ(gm().zvuki, c.voicing);
    EXPECT_EQ(gm().zvukitype, c.mode);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(gm().letterModesCheckboxes[static_cast<size_t>(i)]->activeSelf(), i == c.tick);
    EXPECT_EQ(clipsOn("music_src"), std::vector<std::string>{c.spoken});
    EXPECT_EQ(gm().bc, 1);
    EXPECT_EQ(gm().bc_ugadai, -1);
    EXPECT_TRUE(gm().buildcat);
    EXPECT_EQ(prefs_.GetInt("ZvukType"), c.voicing);
    EXPECT_EQ(prefs_.saves, saves);  // written, saved later

    run(3);
    // The grid stops at 33 buttons, which matters for "glux" with its 40 letters.
    EXPECT_EQ(letterButtons().size(), std::min<size_t>(gm().questions.size(), 33));
  }
}

TEST_F(LetterModesTest, AnArgumentOfNoModeKeepsTheListButStillRebuilds) {
  build();
  gm().ChangeZvuki("zvon");
  run(3);
  forgetSounds();
  gm().ChangeZvuki("кнопка");
  EXPECT_TRUE(holdsList(gm(), 4));
  EXPECT_EQ(gm().zvukitype, 5);
  EXPECT_TRUE(clipsOn("music_src").empty());
  EXPECT_TRUE(gm().buildcat);
}

TEST_F(LetterModesTest, VoicedThenLetterNamesRemembersLetterNames) {
  build();
  gm().ChangeZvuki("zvon");
  EXPECT_TRUE(holdsList(gm(), 4));
  EXPECT_EQ(letters(gm().questions), (std::vector<std::string>{"З", "Б", "Г"}));
  // "zvon" picks a list but leaves the voicing alone, so the 1 in force is what gets stored.
  EXPECT_EQ(prefs_.GetInt("ZvukType"), 1);
  gm().ChangeZvuki("буквы");
  EXPECT_TRUE(holdsList(gm(), 1));
  EXPECT_EQ(prefs_.GetInt("ZvukType"), 2);
}

TEST_F(LetterModesTest, TheModeButtonsChangeTheMode) {
  build();
  openScreen();
  tap("_ChangeZvuki2");
  EXPECT_EQ(gm().zvukitype, 3);
  // The grid must be complete first: while it pours in, a mode button only clicks and the mode
  // would stay 3.
  run(3);
  tap("_ChangeZvuki0");
  EXPECT_EQ(gm().zvukitype, 2);
}

TEST(LetterListTest, EveryTypeOutsideTheSixNamesTheLetterNameList) {
  EXPECT_EQ(letterListResource(0), "music_zvuki.json");
  EXPECT_EQ(letterListResource(4), "music_zvon.json");
  EXPECT_EQ(letterListResource(5), "music_gluxie.json");
  EXPECT_EQ(letterListResource(7), "music.json");
  EXPECT_EQ(letterListResource(-1), "music.json");
}

TEST(LetterListTest, EntriesComeInFileOrderWithMissingMembersEmpty) {
  engine::Resources res(std::string(BUKVA_FIXTURES) + "/alphabet");
  auto names = readLetterList(res, "music.json");
  ASSERT_EQ(letters(names), (std::vector<std::string>{"Б", "В", "Г", "Д"}));
  // An entry lacking a member stays in the list with an empty string, so later entries keep their
  // index.
  EXPECT_EQ(names[0].Image_Name, "банан");
  EXPECT_EQ(names[2].Image_Name, "");
  EXPECT_EQ(names[3].Image_Name, "дом");
  EXPECT_EQ(names[3].Text_Name, "");
  EXPECT_EQ(readLetterList(res, "music_gluxie.json").size(), 40u);
}

TEST(LetterListTest, ABrokenOrMissingListGivesNoLettersAndALine) {
  TempFolder folder;
  // Three ways to fail: this file is cut off, the next holds an object instead of an array, and
  // music_glasn.json does not exist. Each stream is a temporary that closes at the end of its
  // statement, so the text is on disk before it is read.
  std::ofstream(folder.file("music_zvon.json")) << "[{\"string1\": \"Б\",";
  std::ofstream(folder.file("music.json")) << "{\"string1\": \"Б\"}";
  engine::Resources res(folder.path().string());
  for (const char* list : {"music_zvon.json", "music.json", "music_glasn.json"}) {
    SCOPED_TRACE(list);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readLetterList(res, list).empty());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(list), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace alphabet_test
