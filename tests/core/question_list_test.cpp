// The letter lists' entries, and which letters a picture game may ask for by the word of their picture.
#include <gtest/gtest.h>

#include <fstream>

#include "core/QuestionList.h"
#include "engine/resources.h"
#include "engine/support/temp_folder.h"

namespace {

TEST(QuestionListTest, ThePictureWordBeginsWithTheLetterByTheWordRuleOrElseByItsFirstLetter) {
  struct Case {
    const char* letter;
    const char* word;
    const char* rule;
    bool begins;
  };
  // A rule, where there is one, decides: йогурт begins with Й, yet "contains" makes the answer
  // false. With an empty rule the word's first letter is compared without regard to case, so Арбуз
  // matches А and ёж matches Ё. An empty word matches no letter.
  const Case cases[] = {
      {"Б", "банан", "starts_with", true},
      {"Ы", "сыр", "contains", false},
      {"Й", "йогурт", "contains", false},
      {"Ь", "лошадь", "", false},
      {"Ё", "ёж", "", true},
      {"Я", "яблоко", "", true},
      {"А", "Арбуз", "", true},
      {"Б", "", "", false},
      {"Д", "дом", "starts_with", true},
      {"Л", "мяч", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " " + c.word + " " + c.rule);
    QuestionList q;
    q.Question = c.letter;
    q.Image_Name = c.word;
    q.wordRule = c.rule;
    EXPECT_EQ(pictureWordStartsWithLetter(q), c.begins);
  }
}

TEST(QuestionListTest, AnEntryCarriesItsWordRule) {
  TempFolder folder;
  // The stream is a temporary, so the file is closed and complete at the end of this statement,
  // before the list is read.
  std::ofstream(folder.path() / "music_zvuki.json")
      << R"([{"string1": "Ы", "image1": "сыр", "word_rule": "contains"}, {"string1": "Б", "image1": "банан"}])";
  engine::Resources resources(folder.path().string());
  auto list = readLetterList(resources, "music_zvuki.json");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].wordRule, "contains");
  // An entry without word_rule gets an empty rule, which leaves the choice to the first letter.
  EXPECT_EQ(list[1].wordRule, "");
}

}  // namespace
