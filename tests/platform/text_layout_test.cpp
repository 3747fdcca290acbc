/*
 * Checks how draw::layOut turns coloured spans into lines and pieces, using a real font. The
 * fixture loads the faces, and the tests measure their wrap widths with the same text face, so no
 * expectation depends on the pixel sizes of a certain font.
 */
#include "platform/draw/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/fonts.h"

namespace draw {
namespace {

// The "|" after each piece makes the cuts visible: pieces "один" and "два" give "один|два|", while
// an empty line gives "".
std::string lineText(const Line& line) {
  std::string text;
  for (auto& piece : line.pieces) text += piece.text + "|";
  return text;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The emoji face may be null, so only the text face is required here; the emoji test skips
    // itself.
    faces = {fonts.get(kFallbackFont, 40), fonts.emoji(), Fonts::emojiScale(40)};
    ASSERT_TRUE(faces.text);
  }
  int width(const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(faces.text, text.c_str(), &w, &h);
    return w;
  }
  std::vector<std::string> lines(const std::vector<engine::TextSpan>& spans, int wrapWidth) {
    std::vector<std::string> out;
    for (auto& line : layOut(spans, faces, wrapWidth).lines) out.push_back(lineText(line));
    return out;
  }

  // faces holds pointers got from fonts, so fonts is declared first and destroyed last.
  Fonts fonts;
  Faces faces;
  const engine::Color ink = engine::Color::black();
  const engine::Color red{1, 0, 0, 1};
};

TEST_F(TextLayoutTest, LineBreaksMakeLinesEvenWhenEmpty) {
  EXPECT_EQ(lines({{"мама\n\nпапа", ink}}, 0), (std::vector<std::string>{"мама|", "", "папа|"}));
  // The blank before a line break leaves no trace in the line.
  EXPECT_EQ(lines({{"мама \nпапа", ink}}, 0), (std::vector<std::string>{"мама|", "папа|"}));
  EXPECT_TRUE(lines({{"", ink}}, 0).empty());
}

TEST_F(TextLayoutTest, WrapsBetweenWordsWithinTheWidth) {
  // Two pixels more than the first two words need: "три" cannot fit and must start the second
  // line.
  int wrap = width("один два") + 2;
  TextBlock block = layOut({{"один два три", ink}}, faces, wrap);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_EQ(lineText(block.lines[0]), "один|два|");
  EXPECT_EQ(lineText(block.lines[1]), "три|");
  for (auto& line : block.lines) EXPECT_LE(line.width, wrap);
  EXPECT_EQ(block.height(), 2 * block.lineHeight);
  // A word wider than the width keeps a line of its own.
  EXPECT_EQ(lines({{"а длиннющееслово б", ink}}, width("а б") + 2),
            (std::vector<std::string>{"а|", "длиннющееслово|", "б|"}));
}

TEST_F(TextLayoutTest, ColourChangeInsideAWordNeverBreaksIt) {
  // The spans join into "мыла раму". "мыла ра" fits but the whole does not, so the break must fall
  // before "ра", not at the colour change.
  int wrap = width("мыла ра") + 2;
  TextBlock block = layOut({{"мыла ра", ink}, {"му", red}}, faces, wrap);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_EQ(lineText(block.lines[1]), "ра|му|");
  EXPECT_EQ(block.lines[1].pieces[1].color, red);
  // The second piece starts exactly where the first ends, with no gap inside the word.
  EXPECT_EQ(block.lines[1].pieces[1].x, block.lines[1].pieces[0].width);
}

TEST_F(TextLayoutTest, EmojiComeFromTheEmojiFace) {
  if (!faces.emoji) GTEST_SKIP() << "no colour emoji font installed";
  TextBlock block = layOut({{"арбуз 🍉", ink}}, faces, 0);
  ASSERT_EQ(block.lines.size(), 1u);
  ASSERT_EQ(block.lines[0].pieces.size(), 2u);
  EXPECT_FALSE(block.lines[0].pieces[0].emoji);
  EXPECT_TRUE(block.lines[0].pieces[1].emoji);
  EXPECT_GT(block.lines[0].pieces[1].width, 20);
}

}  // namespace
}  // namespace draw
