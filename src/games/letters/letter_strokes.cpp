/*
 * Turns parsed JSON into polylines for each letter and measures them. A letter is checked point by
 * point and kept whole or reported, and the measuring functions work on the polylines alone.
 */
#include "games/letters/letter_strokes.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

bool isFraction(const nlohmann::json& v) {
  return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1;
}

// Points are added to `line` as they pass, so a false return can leave it half filled; the caller
// then drops it.
bool readStroke(const nlohmann::json& stroke, StrokeLine& line) {
  if (!stroke.is_array() || stroke.empty()) return false;
  for (const auto& point : stroke) {
    if (!point.is_array() || point.size() != 2 || !isFraction(point[0]) || !isFraction(point[1])) return false;
    line.push_back({point[0].get<float>(), point[1].get<float>()});
  }
  return true;
}

}  // namespace

LetterStrokes readLetterStrokes(const nlohmann::json& data, std::vector<std::string>& problems) {
  LetterStrokes letters;
  if (!data.is_object()) {
    problems.push_back("not an object of letters");
    return letters;
  }
  for (const auto& [letter, strokes] : data.items()) {
    std::vector<StrokeLine> lines;
    bool good = strokes.is_array() && !strokes.empty();
    // The first bad stroke ends the loop and costs the letter all its strokes, with one problem
    // line.
    for (size_t i = 0; good && i < strokes.size(); ++i) good = readStroke(strokes[i], lines.emplace_back());
    if (good)
      letters[letter] = std::move(lines);
    else
      problems.push_back(letter + ": not a list of strokes, each a list of [x, y] points from 0 to 1");
  }
  return letters;
}

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float lengthOf(const StrokeLine& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += distance(line[i - 1], line[i]);
  return length;
}

float heightOf(const std::vector<StrokeLine>& strokes) {
  // Starting from the opposite edges works only for fractions: y from 0.2 to 0.7 gives 0.5, while
  // no points give -1, raised to 0.
  float top = 1, bottom = 0;
  for (const auto& line : strokes)
    for (engine::Vec2 p : line) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  return std::max(0.0f, bottom - top);
}
