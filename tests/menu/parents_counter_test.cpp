// The text of the onboarding's parents counter in each band of numbers.
#include <gtest/gtest.h>

#include "menu/parents_count.h"

namespace {

// The space before the second line break and the one after it belong to the expected text, as the
// comparison is exact.
const std::string P = "Нам доверяют\nродители \n ";

TEST(ParentsCounter, GroupsTheDigitsOfEachBandAndWritesOtherValuesAlone) {
  const std::pair<float, std::string> cases[] = {
      {0, P + "0"},
      {5, P + "5"},
      {999, P + "999"},
      {523.25f, P + "523.25"},
      {-3, P + "-3"},
      {999.5f, "999.5"},
      {1000, P + "1 000"},
      {5000, P + "5 000"},
      {1234.5f, P + "1 235"},
      {9999, P + "9 999"},
      {9999.5f, "9999.5"},
      {10000, P + "10 000"},
      {99999, P + "99 999"},
      {123456, P + "123 456"},
      {1234567, P + "1 234 567"},
      {9999999, P + "9 999 999"},
      {10000000, "10000000"},
      {12345678, "12345678"},
  };
  for (const auto& [score, text] : cases) EXPECT_EQ(parentsCountText(score), text) << score;
}

}  // namespace
