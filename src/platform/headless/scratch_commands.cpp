// The driver's commands for a finger drawn across an object: strokes across a scratch card and its erased
// share, and a trace on any object (the tracing board).
#include <charconv>
#include <cmath>

#include "engine/object.h"
#include "engine/ui/scratch_card.h"
#include "engine/world.h"
#include "platform/headless/arguments.h"
#include "platform/headless/commands.h"
#include "platform/headless/json_lines.h"

namespace headless {

namespace {

using engine::Vec2;
using nlohmann::json;

// Looks on the object itself and not in its children, so the card must be named directly.
engine::ScratchCard& cardOf(engine::GameObject& object) {
  auto* card = object.GetComponent<engine::ScratchCard>();
  if (!card) throw CommandError(object.name + " is not a scratch card");
  return *card;
}

// The whole text must be one number: "0.5x" fails because parsing stops before its end, and "+1"
// because from_chars takes no plus sign. The range test is written as a negation so that NaN,
// which fails every comparison, is refused too.
float numberArgument(const std::string& text, float least, float most) {
  float value = NAN;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !(value >= least && value <= most))
    throw CommandError("wants a number from " + shortestNumber(least).dump() + " to " +
                       shortestNumber(most).dump() + ", not " + text);
  return value;
}

// A point of the object given as fractions of its size from its centre (-0.5 .. 0.5 reach its edges).
Vec2 pointOn(const engine::GameObject& object, float x, float y) {
  // On an object 200 wide, half.x is 100, so x = 0.5 gives 0.5 * 2 * 100 = 100, the edge. Values
  // beyond 0.5 land outside the object.
  engine::WorldRect rect = object.worldRect();
  Vec2 half = rect.size * 0.5f;
  return rect.center + Vec2{x * 2 * half.x, y * 2 * half.y};
}

}  // namespace

// Heights are fractions of the object. With a height of 100 and a rowGap of 20 the step is 0.2, so
// a part of 0.4 gives rows at 0.1 and 0.3, four points in all. The height is taken as at least 1
// to avoid dividing by zero; rowGap must be above 0 or y would never advance.
std::vector<Vec2> rubbingPath(const engine::GameObject& object, float rowGap, float part) {
  float rowStep = rowGap / std::max(object.worldRect().size.y, 1.0f);
  std::vector<Vec2> points;
  for (float y = rowStep / 2; y <= part; y += rowStep) {
    // Each row adds two points, so the count modulo 4 is 0, then 2, then 0 again. The direction
    // alternates, and each row starts on the side where the last one ended.
    bool leftToRight = points.size() % 4 == 0;
    points.push_back(pointOn(object, leftToRight ? -0.48f : 0.48f, y - 0.5f));
    points.push_back(pointOn(object, leftToRight ? 0.48f : -0.48f, y - 0.5f));
  }
  return points;
}

namespace {

// The answer shared by all three commands, so a stroke reports the same keys as a plain question.
json shareOf(const engine::ScratchCard& card) {
  return {{"share", shortestNumber(card.erasedShare())},
          {"completed", card.completed()},
          {"full", card.fullyErased()}};
}

json share(DriverState& state, const Arguments& args) {
  return shareOf(cardOf(activeObject(state.world, args[0])));
}

std::vector<Vec2> fingerPoints(const engine::GameObject& object, const Arguments& args, const char* command) {
  if (args.size() % 2 == 0) throw CommandError(std::string(command) + " wants pairs of x y after the object");
  std::vector<Vec2> points;
  for (size_t i = 1; i + 1 < args.size(); i += 2)
    points.push_back(pointOn(object, numberArgument(args[i], -1, 1), numberArgument(args[i + 1], -1, 1)));
  return points;
}

json stroke(DriverState& state, const Arguments& args) {
  engine::GameObject& object = activeObject(state.world, args[0]);
  engine::ScratchCard& card = cardOf(object);
  std::vector<Vec2> points = fingerPoints(object, args, "stroke");
  engine::Ref<engine::ScratchCard> alive(card);
  fingerStroke(state, points);
  if (!alive) return {};
  return shareOf(card);
}

// Rubs the card back and forth from its top down to PART of its height, rows a brush radius and a half
// apart: a child scratching it clean.
json scratch(DriverState& state, const Arguments& args) {
  engine::GameObject& object = activeObject(state.world, args[0]);
  engine::ScratchCard& card = cardOf(object);
  float part = args.size() > 1 ? numberArgument(args[1], 0, 1) : 1;
  std::vector<Vec2> points = rubbingPath(object, card.brushRadius * 1.5f, part);
  // The first row lies half a step down, so a part of 0 yields no points and there is nothing to
  // stroke.
  if (points.empty()) throw CommandError("scratch wants a part of the card above 0");
  engine::Ref<engine::ScratchCard> alive(card);
  fingerStroke(state, points);
  if (!alive) return {};
  return shareOf(card);
}

// Presses at the first point, moves through the others and lifts the finger at the last.
json trace(DriverState& state, const Arguments& args) {
  fingerStroke(state, fingerPoints(activeObject(state.world, args[0]), args, "trace"));
  return {};
}

constexpr CommandInfo kScratchCommands[] = {
    {"share", 1, 1, share},
    {"stroke", 5, kAnyNumber, stroke},
    {"trace", 3, kAnyNumber, trace},
    {"scratch", 1, 2, scratch},
};

}  // namespace

std::span<const CommandInfo> scratchCommands() { return kScratchCommands; }

}  // namespace headless
