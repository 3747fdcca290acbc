// The strokes of strokes.json against the letters as the tracing board shows them (the glyph picture of
// the school font): every stroke lies on the letter's ink, and together they go over the whole of it,
// every part of the ink's middle line within a finger's tolerance of a stroke.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "glyph_ink.h"

namespace {

constexpr int kBoard = 512;
constexpr float kOnInk = 0.02f;           // of the board: how far a stroke's point may lie from ink
constexpr float kToleranceShare = 0.1f;   // of the letter's height, as the game judges a finger
constexpr float kLeastTolerance = 0.05f;  // of the board
// The middle line that thinning leaves in a flared or wedge-shaped end runs out into its corners, where
// the ink grows thin; only the middle line where the ink is at least this share of its usual width counts.
constexpr float kFullWidth = 0.5f;

struct Point {
  float x, y;
};
using Stroke = std::vector<Point>;

const nlohmann::json& strokes() {
  static const nlohmann::json data = [] {
    std::ifstream in(BUKVA_CONTENT_DIR "/strokes.json");
    return nlohmann::json::parse(in, nullptr, false);
  }();
  return data;
}

std::vector<std::string> forms() {
  std::vector<std::string> all;
  for (const char* group : {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"})
    for (std::string text = group; !text.empty();) {
      all.push_back(text.substr(0, 2));  // every Cyrillic letter is two bytes
      text.erase(0, 2);
    }
  return all;
}

std::vector<Stroke> strokesOf(const std::string& letter) {
  std::vector<Stroke> out;
  for (const auto& stroke : strokes().at(letter)) {
    Stroke line;
    for (const auto& p : stroke) line.push_back({p[0].get<float>() * kBoard, p[1].get<float>() * kBoard});
    out.push_back(line);
  }
  return out;
}

// Points along the stroke a pixel apart (a dot: its points).
std::vector<Point> sampled(const Stroke& line) {
  std::vector<Point> points{line.front()};
  for (size_t i = 1; i < line.size(); ++i) {
    float dx = line[i].x - line[i - 1].x, dy = line[i].y - line[i - 1].y;
    int steps = std::max(1, static_cast<int>(std::hypot(dx, dy)));
    for (int k = 1; k <= steps; ++k)
      points.push_back({line[i - 1].x + dx * k / steps, line[i - 1].y + dy * k / steps});
  }
  return points;
}

float at(const std::vector<float>& map, Point p) {
  int x = std::clamp(static_cast<int>(p.x), 0, kBoard - 1), y = std::clamp(static_cast<int>(p.y), 0, kBoard - 1);
  return map[static_cast<size_t>(y * kBoard + x)];
}

class LetterStrokesOnInk : public testing::TestWithParam<std::string> {};

TEST_P(LetterStrokesOnInk, EveryStrokeLiesOnTheInkAndTogetherTheyCoverItsMiddleLine) {
  const std::string letter = GetParam();
  ASSERT_TRUE(strokes().is_object()) << BUKVA_CONTENT_DIR "/strokes.json is missing or malformed";
  ASSERT_TRUE(strokes().contains(letter)) << letter << " has no strokes";
  glyphInk::Mask ink = glyphInk::inkOf(BUKVA_CONTENT_DIR "/Fonts/main.ttf", letter, kBoard);
  ASSERT_GT(ink.count(), 0) << "the school font drew no " << letter;
  const auto toInk = glyphInk::distanceTo(ink);

  glyphInk::Mask drawn{kBoard, std::vector<unsigned char>(kBoard * kBoard, 0)};
  float top = kBoard, bottom = 0;
  auto lines = strokesOf(letter);
  for (size_t s = 0; s < lines.size(); ++s) {
    float worst = 0;
    for (Point p : sampled(lines[s])) {
      worst = std::max(worst, at(toInk, p));
      drawn.on[static_cast<size_t>(std::clamp(static_cast<int>(p.y), 0, kBoard - 1) * kBoard +
                                   std::clamp(static_cast<int>(p.x), 0, kBoard - 1))] = 1;
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    EXPECT_LE(worst, kOnInk * kBoard) << letter << " stroke " << s + 1 << " strays " << worst << " px off the ink";
  }

  const float tolerance = std::max(kToleranceShare * (bottom - top), kLeastTolerance * kBoard);
  const auto toStrokes = glyphInk::distanceTo(drawn);
  glyphInk::Mask middle = glyphInk::skeletonOf(ink), paper = ink;
  for (auto& p : paper.on) p = !p;
  const auto toPaper = glyphInk::distanceTo(paper);
  std::vector<float> widths;
  for (int i = 0; i < kBoard * kBoard; ++i)
    if (middle.on[static_cast<size_t>(i)]) widths.push_back(toPaper[static_cast<size_t>(i)]);
  std::nth_element(widths.begin(), widths.begin() + static_cast<long>(widths.size() / 2), widths.end());
  const float thin = kFullWidth * widths[widths.size() / 2];
  int missed = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < kBoard; ++y)
    for (int x = 0; x < kBoard; ++x)
      if (middle.at(x, y) && at(toPaper, {float(x), float(y)}) >= thin &&
          at(toStrokes, {float(x), float(y)}) > tolerance) {
        if (missed++ == 0) firstX = x, firstY = y;
      }
  EXPECT_EQ(missed, 0) << letter << ": " << missed << " px of the ink's middle line lie further than "
                       << tolerance << " px from every stroke, the first at " << firstX << "," << firstY;
}

INSTANTIATE_TEST_SUITE_P(AllLetterForms, LetterStrokesOnInk, testing::ValuesIn(forms()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return "form" + std::to_string(info.index);
                         });

}  // namespace
