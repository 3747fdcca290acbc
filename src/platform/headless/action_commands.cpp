/*
 * Turns driver commands into pointer, key, time and operation calls on the world. Commands that
 * press, release or report lost focus also run one frame, so the world can respond before the
 * reply. The pointer kept in DriverState links them: press stores it, move glides from it and
 * release lifts there. What a handler returns becomes part of the JSON reply, and a CommandError
 * becomes an error reply.
 */
#include <charconv>
#include <cmath>

#include "engine/input.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "platform/headless/arguments.h"
#include "platform/headless/commands.h"

namespace headless {

namespace {

using engine::Vec2;
using nlohmann::json;

constexpr long kMostFrames = 3600 * kFramesPerSecond;

long frameCount(const std::string& text) {
  long frames = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
  // The whole text must be the number: "12x" stops short of the end and is refused, as is anything
  // above kMostFrames, which is 216000 frames or one simulated hour.
  if (error != std::errc{} || end != text.data() + text.size() || frames < 0 || frames > kMostFrames)
    throw CommandError("frames wants a whole number of frames from 0 to " + std::to_string(kMostFrames) +
                       ", not " + text);
  return frames;
}

long framesForSeconds(const std::string& text) {
  double seconds = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The form `!(seconds >= 0)` also refuses NaN, which from_chars can read and `seconds < 0` would
  // let through.
  if (error != std::errc{} || end != text.data() + text.size() || !(seconds >= 0) || seconds > 3600)
    throw CommandError("advance wants seconds from 0 to 3600, not " + text);
  // Rounds to the nearest frame: 0.01 s is 0.6 frames and runs one, 0.008 s is 0.48 and runs none.
  return std::lround(seconds * kFramesPerSecond);
}

// The name of what a press at `point` would hit, or null.
json hitAt(engine::World& world, Vec2 point) {
  engine::GameObject* hit = world.input().raycast(point);
  return hit ? json(hit->name) : json(nullptr);
}

void pressAt(DriverState& state, Vec2 point) {
  state.world.input().pointerDown(point);
  state.pointer = point;
}

json advance(DriverState& state, const Arguments& args) {
  runFrames(state.world, framesForSeconds(args[0]));
  return {};
}

json frames(DriverState& state, const Arguments& args) {
  runFrames(state.world, frameCount(args[0]));
  return {};
}

json tap(DriverState& state, const Arguments& args) {
  Vec2 point = pointOf(state.world, args[0]);
  // The name is taken before the press, since the press or the frame after it may change what lies
  // under the point.
  json hit = hitAt(state.world, point);
  pressAt(state, point);
  state.world.input().pointerUp(point);
  runFrames(state.world, 1);
  return {{"hit", hit}};
}

json press(DriverState& state, const Arguments& args) {
  Vec2 point = pointOf(state.world, args[0]);
  json hit = hitAt(state.world, point);
  pressAt(state, point);
  runFrames(state.world, 1);
  return {{"hit", hit}};
}

json release(DriverState& state, const Arguments&) {
  if (!state.world.input().pointerIsDown()) throw CommandError("the pointer is not pressed");
  state.world.input().pointerUp(state.pointer);
  runFrames(state.world, 1);
  return {};
}

json drag(DriverState& state, const Arguments& args) {
  std::vector<Vec2> points;
  // Every point is worked out before the finger goes down, so objects that move during the stroke
  // do not bend its path. The minimum of two arguments in the command table keeps front() valid.
  for (const std::string& name : args) points.push_back(pointOf(state.world, name));
  json hit = hitAt(state.world, points.front());
  fingerStroke(state, points);
  return {{"hit", hit}};
}

// Moves the pointer from where it is through the objects' centres, pressed or not: with no press it
// touches nothing, as a mouse moved with no button held.
json move(DriverState& state, const Arguments& args) {
  // Each centre is looked up when its turn comes, so it reflects what earlier glides changed. An
  // unknown name therefore fails after those glides have been made.
  for (const std::string& name : args) glideTo(state, activeObject(state.world, name).worldCenter());
  return {{"hit", hitAt(state.world, state.pointer)}};
}

json key(DriverState& state, const Arguments& args) {
  if (plainArgument(args[0]) != "back") throw CommandError("unknown key " + args[0] + " (there is: back)");
  state.world.pressBackKey();
  runFrames(state.world, 1);
  return {};
}

json focusLost(DriverState& state, const Arguments&) {
  state.world.focusChanged(false);
  runFrames(state.world, 1);
  return {};
}

json quit(DriverState& state, const Arguments&) {
  state.world.quit();
  return {};
}

json call(DriverState& state, const Arguments& args) {
  const std::string& target = args[0];
  // Splits at the last dot, so "A.B.Run" calls Run on "A.B", while ".Run" and "A." are refused.
  size_t dot = target.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    throw CommandError("call wants TARGET.Operation, not " + target);
  json values = json::array();
  for (size_t i = 1; i < args.size(); ++i) values.push_back(literalArgument(args[i]));
  std::string error;
  if (!state.world.registry().call(state.world, target.substr(0, dot), target.substr(dot + 1), values, error))
    throw CommandError(error);
  // No frame runs here, so a scene load the operation asked for is applied at once, before the
  // next command.
  state.world.applyPendingSceneLoad();
  return {};
}

constexpr CommandInfo kActionCommands[] = {
    {"advance", 1, 1, advance},
    {"frames", 1, 1, frames},
    {"tap", 1, 1, tap},
    {"press", 1, 1, press},
    {"release", 0, 0, release},
    {"drag", 2, kAnyNumber, drag},
    {"move", 1, kAnyNumber, move},
    {"key", 1, 1, key},
    {"focus-lost", 0, 0, focusLost},
    {"quit", 0, 0, quit},
    {"call", 1, kAnyNumber, call},
};

}  // namespace

std::span<const CommandInfo> actionCommands() { return kActionCommands; }

}  // namespace headless
