// The strokes of the 66 letter forms as the tracing game reads them from the built content, and the way a
// finger's trace is judged on each of them: traced along itself (wobbling within the tolerance) every
// stroke counts; backwards, from far off its start, across a corner or as a scribble it never does.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "core/ruAlphabet.h"
#include "games/letters/stroke_ink.h"
#include "games/letters/stroke_trace.h"
#include "games/words/letter_case.h"

namespace {

using engine::Vec2;
using State = StrokeTrace::State;

const LetterStrokes& contentStrokes() {
  static const LetterStrokes strokes = [] {
    std::ifstream in(BUKVA_CONTENT_DIR "/strokes.json");
    std::vector<std::string> problems;
    LetterStrokes read = readLetterStrokes(nlohmann::json::parse(in, nullptr, false), problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    return read;
  }();
  return strokes;
}

std::vector<std::string> allForms() {
  std::vector<std::string> forms;
  for (char16_t c : ruAlphabet::kLetters) forms.push_back(ruAlphabet::toUtf8(c));
  for (char16_t c : ruAlphabet::kLetters) forms.push_back(ruAlphabet::toUtf8(letterCase::lower(c)));
  return forms;
}

float distanceOf(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

State traced(const StrokeLine& stroke, float tolerance, const std::vector<Vec2>& finger) {
  StrokeTrace trace(stroke, tolerance);
  if (trace.begin(finger.front()) != State::Tracing) return trace.state();
  for (size_t i = 1; i < finger.size() && trace.state() == State::Tracing; ++i) trace.moveTo(finger[i]);
  return trace.end();
}

// The stroke walked in small steps from `from` to `to` (shares of its length), swaying to either side by
// `sway` as a child's finger does.
std::vector<Vec2> walk(const StrokeLine& stroke, float from, float to, float sway) {
  std::vector<Vec2> points;
  const int steps = 60;
  for (int i = 0; i <= steps; ++i) {
    Vec2 direction;
    Vec2 at = strokeInk::pointAlong(stroke, from + (to - from) * static_cast<float>(i) / steps, &direction);
    float side = sway * std::sin(static_cast<float>(i) * 0.7f);
    points.push_back(at + Vec2{-direction.y, direction.x} * side);
  }
  return points;
}

class TraceStrokes : public testing::TestWithParam<std::string> {
 protected:
  const std::vector<StrokeLine>& strokes() const { return contentStrokes().at(GetParam()); }
  float tolerance() const { return traceTolerance(strokes()); }
  bool isDot(const StrokeLine& stroke) const { return lengthOf(stroke) < tolerance(); }
};

TEST_P(TraceStrokes, EveryStrokeTracedAlongItsPointsOrWobblingWithinTheToleranceCounts) {
  ASSERT_TRUE(contentStrokes().count(GetParam())) << GetParam() << " has no strokes";
  ASSERT_FALSE(strokes().empty());
  for (size_t s = 0; s < strokes().size(); ++s) {
    const StrokeLine& stroke = strokes()[s];
    EXPECT_EQ(traced(stroke, tolerance(), stroke), State::Counted) << "stroke " << s + 1 << " on its points";
    EXPECT_EQ(traced(stroke, tolerance(), walk(stroke, 0, 1, tolerance() * 0.6f)), State::Counted)
        << "stroke " << s + 1 << " wobbling";
    // Nine tenths of the way will do; a finger lifted at half way has not drawn it.
    EXPECT_EQ(traced(stroke, tolerance(), walk(stroke, 0, 0.93f, 0)), State::Counted) << "stroke " << s + 1;
    if (!isDot(stroke)) {
      EXPECT_EQ(traced(stroke, tolerance(), walk(stroke, 0, 0.5f, 0)), State::Missed) << "stroke " << s + 1;
    }
  }
}

TEST_P(TraceStrokes, AStrokeDrawnBackwardsOrStartedFarFromItsDotNeverCounts) {
  for (size_t s = 0; s < strokes().size(); ++s) {
    const StrokeLine& stroke = strokes()[s];
    if (isDot(stroke)) continue;
    EXPECT_NE(traced(stroke, tolerance(), walk(stroke, 1, 0, 0)), State::Counted) << "stroke " << s + 1;
    // Begun a little way in, where the stroke is further from its dot than the tolerance.
    float in = 0;
    while (in < 1 && distanceOf(strokeInk::pointAlong(stroke, in), stroke.front()) < tolerance() * 1.3f) in += 0.01f;
    EXPECT_NE(traced(stroke, tolerance(), walk(stroke, in, 1, 0)), State::Counted) << "stroke " << s + 1;
    // Begun beside the dot, past the tolerance, and then along the stroke.
    Vec2 direction;
    strokeInk::pointAlong(stroke, 0, &direction);
    std::vector<Vec2> aside{stroke.front() + Vec2{-direction.y, direction.x} * (tolerance() * 1.3f)};
    auto rest = walk(stroke, 0, 1, 0);
    aside.insert(aside.end(), rest.begin(), rest.end());
    EXPECT_NE(traced(stroke, tolerance(), aside), State::Counted) << "stroke " << s + 1;
  }
}

// Where a stroke turns, a finger that goes straight across from before the turn to after it leaves the
// stroke by more than the tolerance.
TEST_P(TraceStrokes, AStrokeThatCutsACornerPastTheToleranceNeverCounts) {
  for (size_t s = 0; s < strokes().size(); ++s) {
    const StrokeLine& stroke = strokes()[s];
    float length = lengthOf(stroke);
    if (isDot(stroke)) continue;
    for (float a = 0.05f; a < 0.9f; a += 0.05f) {
      float b = std::min(1.0f, a + 6 * tolerance() / length);
      Vec2 from = strokeInk::pointAlong(stroke, a), to = strokeInk::pointAlong(stroke, b);
      // The corner: the point between them furthest from the straight cut.
      float furthest = 0;
      for (float t = a; t <= b; t += 0.01f) {
        Vec2 p = strokeInk::pointAlong(stroke, t), d = to - from;
        float chord = std::hypot(d.x, d.y);
        if (chord > 0) furthest = std::max(furthest, std::fabs(d.x * (from.y - p.y) - d.y * (from.x - p.x)) / chord);
      }
      if (furthest < 1.5f * tolerance()) continue;
      auto finger = walk(stroke, 0, a, 0);
      auto after = walk(stroke, b, 1, 0);
      finger.insert(finger.end(), after.begin(), after.end());
      EXPECT_NE(traced(stroke, tolerance(), finger), State::Counted)
          << "stroke " << s + 1 << " cut from " << a << " to " << b;
    }
  }
}

// A scribble: the finger darting this way and that, turning back by more than a right angle at every
// step. (A flick from the dot along a short stroke draws that stroke, so a scribble's first dart does not
// set off within 60 degrees of the stroke's way.)
TEST_P(TraceStrokes, RandomScribblesNeverCount) {
  std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(GetParam()) % 100000));
  std::uniform_real_distribution<float> unit(0, 1);
  for (size_t s = 0; s < strokes().size(); ++s) {
    const StrokeLine& stroke = strokes()[s];
    if (isDot(stroke)) continue;
    for (int scribble = 0; scribble < 40; ++scribble) {
      // Half of them begin on the dot, where a child's scribble is most likely to start.
      Vec2 at = scribble % 2 == 0 ? stroke.front() + Vec2{unit(random) - 0.5f, unit(random) - 0.5f} * tolerance()
                                  : Vec2{unit(random), unit(random)};
      std::vector<Vec2> finger{at};
      Vec2 way = strokeInk::pointAlong(stroke, 0.3f) - stroke.front();
      float heading = std::atan2(way.y, way.x) + 1.05f + unit(random) * 4.19f;
      for (int n = 4 + static_cast<int>(unit(random) * 16); n > 0; --n) {
        float step = 2 * tolerance() + unit(random) * 0.2f;
        at = at + Vec2{std::cos(heading), std::sin(heading)} * step;
        finger.push_back(at);
        heading += 1.75f + unit(random) * 2.8f;  // a turn of 100 to 260 degrees
      }
      EXPECT_NE(traced(stroke, tolerance(), finger), State::Counted)
          << "stroke " << s + 1 << " scribble " << scribble;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLetterForms, TraceStrokes, testing::ValuesIn(allForms()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return "form" + std::to_string(info.index);
                         });

}  // namespace
