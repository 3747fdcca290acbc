#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

// The strokes of the letters as a first reader draws them, in order, each a polyline whose first point is
// its start. Points are fractions of the tracing board (x to the right, y downwards, from its top-left).
using StrokeLine = std::vector<engine::Vec2>;
using LetterStrokes = std::map<std::string, std::vector<StrokeLine>>;  // by the letter in UTF-8

// The strokes of strokes.json. A letter whose entry is not a list of strokes, or a stroke that is not a list
// of at least one point of two numbers from 0 to 1, is left out with a line in `problems`.
LetterStrokes readLetterStrokes(const nlohmann::json& data, std::vector<std::string>& problems);

// The distance between two points.
float distance(engine::Vec2 a, engine::Vec2 b);
// The length of a polyline.
float lengthOf(const StrokeLine& line);
// How tall the letter's strokes stand, top to bottom, in fractions of the board.
float heightOf(const std::vector<StrokeLine>& strokes);
