#include "engine/utf8.h"

#include <gtest/gtest.h>

namespace {

// One row a text: what reading its first character gives, its length in characters, how it splits,
// and what is left when its last character is dropped. Broken texts keep every byte somewhere.
TEST(Utf8Test, TextsReadCountSplitAndShrinkByCharacter) {
  struct Case {
    std::string text;
    char32_t code;
    size_t bytes;
    bool whole;
    size_t length;
    std::vector<std::string> split;
    std::string withoutLast;
  };
  const std::vector<Case> cases = {
      {"", 0, 0, false, 0, {}, ""},
      {"A", U'A', 1, true, 1, {"A"}, ""},
      {"Ёж", U'Ё', 2, true, 2, {"Ё", "ж"}, "Ё"},
      {"€1", U'€', 3, true, 2, {"€", "1"}, "€"},
      {"😀a", U'😀', 4, true, 2, {"😀", "a"}, "😀"},
      {"a😀", U'a', 1, true, 2, {"a", "😀"}, "a"},
      // A stray continuation byte: read and split as a character of its own at the start, where
      // nothing comes before it to continue, yet never counted.
      {"\x80" "A", 0, 1, false, 1, {"\x80", "A"}, "\x80"},
      {"A\x80", U'A', 1, true, 1, {"A\x80"}, ""},
      // A byte that starts nothing.
      {"\xF8" "A", 0x78, 1, false, 2, {"\xF8", "A"}, "\xF8"},
      // A sequence cut short: the bytes it has, from what is there.
      {"\xD0", 0x10, 1, false, 1, {"\xD0"}, ""},
      {"\xE2\x82", 0x82, 2, false, 1, {"\xE2\x82"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    utf8::Character first = utf8::read(c.text);
    EXPECT_EQ(first.code, c.code);
    EXPECT_EQ(first.bytes, c.bytes);
    EXPECT_EQ(first.whole, c.whole);
    EXPECT_EQ(utf8::length(c.text), c.length);
    EXPECT_EQ(utf8::split(c.text), c.split);
    std::string shrunk = c.text;
    utf8::dropLast(shrunk);
    EXPECT_EQ(shrunk, c.withoutLast);
  }
}

TEST(Utf8Test, EncodingReadsBackForEveryLength) {
  for (char32_t code : {U'\0', U'z', U'\x7F', U'\x80', U'Я', U'\x7FF', U'\x800', U'€', U'\xFFFF',
                        U'\x10000', U'😀', U'\x10FFFF'}) {
    SCOPED_TRACE(static_cast<unsigned>(code));
    std::string text = utf8::encode(code);
    utf8::Character back = utf8::read(text);
    EXPECT_EQ(back.code, code);
    EXPECT_EQ(back.bytes, text.size());
    EXPECT_TRUE(back.whole);
  }
  EXPECT_EQ(utf8::encode(u"МАМА"), "МАМА");
  EXPECT_EQ(utf8::read("xЖ", 1).code, U'Ж');
  EXPECT_EQ(utf8::read("x", 1).bytes, 0u);
}

}  // namespace
