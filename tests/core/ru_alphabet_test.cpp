#include "core/ruAlphabet.h"

#include <gtest/gtest.h>

namespace {

// Each capital's letter facts, written out here once so that a slip in the alphabet's own lists shows.
TEST(RuAlphabetTest, VowelsAndTheSignsThatBeginNoWord) {
  const std::u16string vowels = u"АЕЁИОУЫЭЮЯ";
  const std::u16string signs = u"ЪЫЬ";
  for (char16_t letter : ruAlphabet::kLetters) {
    const std::string text = ruAlphabet::toUtf8(letter);
    SCOPED_TRACE(text);
    const bool vowel = vowels.find(letter) != std::u16string::npos;
    const bool sign = signs.find(letter) != std::u16string::npos;
    EXPECT_EQ(ruAlphabet::isVowel(letter), vowel);
    EXPECT_EQ(ruAlphabet::isVowel(text), vowel);
    EXPECT_EQ(ruAlphabet::beginsNoWord(letter), sign);
    EXPECT_EQ(ruAlphabet::beginsNoWord(text), sign);
  }
  // The text forms hold for exactly one capital letter.
  for (const char* text : {"", "а", "ы", "АА", "ЫЬ", "А ", "\xD0"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ruAlphabet::isVowel(text));
    EXPECT_FALSE(ruAlphabet::beginsNoWord(text));
  }
  EXPECT_FALSE(ruAlphabet::isVowel(char16_t{0}));
  EXPECT_FALSE(ruAlphabet::beginsNoWord(char16_t{0}));
}

}  // namespace
