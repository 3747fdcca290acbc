/*
 * Checks the steps that turn a driver command line into values: splitArguments cuts the line at
 * blanks, plainArgument gives an argument as text, and literalArgument parses it as a JSON value.
 * Malformed input must throw CommandError.
 */
#include "platform/headless/arguments.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

TEST(SplitArguments, SplitsAtBlanksOutsideStrings) {
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  };
  // Quotes and escapes stay in the pieces. An escaped quote does not end a string, but a quote
  // after an escaped backslash does.
  const Case cases[] = {
      {"tap A/B", {"tap", "A/B"}},
      {"  frames\t3  \r", {"frames", "3"}},
      {"", {}},
      {"call gamemanager.ChangeZvuki \"буквы\"", {"call", "gamemanager.ChangeZvuki", "\"буквы\""}},
      {R"(prefs-set "a b" "c \" d")", {"prefs-set", R"("a b")", R"("c \" d")"}},
      {R"(say "ends in \\" next)", {"say", R"("ends in \\")", "next"}},
      {R"(say "" x)", {"say", R"("")", "x"}},
      {R"(key="a b" c)", {R"(key="a b")", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitArguments(c.line), c.arguments) << c.line;
}

TEST(SplitArguments, RefusesAnUnterminatedString) {
  // In the second line \" is an escaped quote, so the string never closes; in the third a new
  // string opens at the end.
  for (const char* line : {R"(tap "A)", R"(say "a\")", R"(say "a" ")"})
    EXPECT_THROW(splitArguments(line), CommandError) << line;
}

TEST(PlainArgument, ReadsQuotedArgumentsAsJsonStrings) {
  EXPECT_EQ(plainArgument(R"("Имя ребёнка")"), "Имя ребёнка");
  EXPECT_EQ(plainArgument(R"("\u0410\n")"), "А\n");
  EXPECT_EQ(plainArgument("Canvas/Title"), "Canvas/Title");
  EXPECT_EQ(plainArgument("42"), "42");
  // It begins and ends with a quote but is not a single JSON string.
  EXPECT_THROW(plainArgument(R"("x" "y")"), CommandError);
}

TEST(LiteralArgument, ReadsJsonLiteralsOnly) {
  EXPECT_EQ(literalArgument("7"), 7);
  EXPECT_EQ(literalArgument("-1.5"), -1.5);
  EXPECT_EQ(literalArgument(R"("семь")"), "семь");
  EXPECT_EQ(literalArgument("null"), nullptr);
  // The last one is quoted properly but holds a byte that is not valid UTF-8.
  for (const char* bad : {"seven", "'x'", "1,", "\"\xff\""})
    EXPECT_THROW(literalArgument(bad), CommandError) << bad;
}

}  // namespace
}  // namespace headless
