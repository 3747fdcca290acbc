/*
 * Checks how colour tags in a label's text are split into coloured spans, and how colours are
 * turned into the hexadecimal codes such tags use. parseColorMarkup gets the text and the label's
 * own colour; describe then turns the spans into one string, so a table row can state text, order
 * and colour together.
 */
#include <gtest/gtest.h>

#include "engine/math.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kBase{0.1f, 0.2f, 0.3f, 0.5f};
// Red as a six-digit tag gives it: the tag names no alpha, so the label's 0.5 remains.
constexpr Color kRed{1, 0, 0, 0.5f};
constexpr Color kGreen{0, 1, 0, 0.5f};

// Colours are compared with their alpha, so a span with the right hue but a wrong alpha comes out
// as "other".
std::string describe(const std::vector<TextSpan>& spans) {
  std::string out;
  for (auto& s : spans) {
    std::string who = s.color == kBase    ? "base"
                      : s.color == kRed   ? "red"
                      : s.color == kGreen ? "green"
                                          : "other";
    out += "[" + s.text + "|" + who + "]";
  }
  return out;
}

TEST(ColorMarkupTest, SpansTakeTheirColourAndBrokenTagsStayAsWritten) {
  struct Case {
    std::string text;
    std::string spans;
  };
  // Tags nest, and closing one returns to the colour around it. An unclosed tag colours the rest
  // of the text, and a pair with nothing inside gives no span. If an opening tag cannot be read,
  // its closing tag stays as text too.
  const std::vector<Case> cases = {
      {"МАМА", "[МАМА|base]"},
      {"<color=#FF0000>М</color>АМА", "[М|red][АМА|base]"},
      {"<color=#ff0000>Б</color><color=#00FF00>А</color>", "[Б|red][А|green]"},
      {"<color='#FF0000'>Б</color>", "[Б|red]"},
      {"<color=\"#00FF00\">Б</color>", "[Б|green]"},
      {"<color=#FF0000>а<color=#00FF00>б</color>в</color>г", "[а|red][б|green][в|red][г|base]"},
      {"<color=#FF0000>не закрыт", "[не закрыт|red]"},
      {"лишний</color>", "[лишний</color>|base]"},
      {"<color=red>Б</color>", "[<color=red>Б</color>|base]"},
      {"<color=#FF00>Б</color>", "[<color=#FF00>Б</color>|base]"},
      {"<color=#FF0000 Б", "[<color=#FF0000 Б|base]"},
      {"<b>Б</b>", "[<b>Б</b>|base]"},
      {"<color=#FF0000></color>", ""},
      {"1 < 2", "[1 < 2|base]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(describe(parseColorMarkup(c.text, kBase)), c.spans);
  }
}

TEST(ColorMarkupTest, AnAlphaInTheTagIsScaledByTheLabelsAlpha) {
  auto spans = parseColorMarkup("<color=#0000FF80>Я</color>", kBase);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_FLOAT_EQ(spans[0].color.b, 1);
  // 80 in hexadecimal is 128, so the alpha is 128/255 of the label's 0.5, about 0.251.
  EXPECT_NEAR(spans[0].color.a, 0.5f * 128 / 255, 1e-6);
}

// The markup's colours are written as they are read: clamped channels, halves to the even byte.
TEST(ColorMarkupTest, HexCodesOfColoursClampAndRoundHalvesToEven) {
  struct Case {
    Color color;
    std::string hex;
  };
  const std::vector<Case> cases = {
      {{1, 0, 0, 1}, "FF0000"},
      {{1 / 255.0f, 171 / 255.0f, 16 / 255.0f, 0}, "01AB10"},
      {{2, -1, 0.5f, 1}, "FF0080"},                          // 127.5 goes to the even 128
      {{126.5f / 255, 0.5f / 255, 1.5f / 255, 1}, "7E0002"},  // 126.5 to 126, 0.5 to 0, 1.5 to 2
  };
  for (const auto& c : cases) EXPECT_EQ(hexColor(c.color), c.hex) << c.hex;
  Color back;
  // hexColor returns the digits without the # that is put in front here. The channels scale to 51,
  // 114.75 and 242.25, which round to 33, 73 and F2, and reading them back must give the same
  // code.
  ASSERT_TRUE(parseHexColor(("#" + hexColor({0.2f, 0.45f, 0.95f, 1})).c_str(), back));
  EXPECT_EQ(hexColor(back), "3373F2");
}

}  // namespace
}  // namespace engine
