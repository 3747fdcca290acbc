/*
 * Provides what the command handlers share: finding a command, checking its argument count,
 * resolving names and points, and letting simulated time pass. Pointer movement is tied to frames:
 * glideTo sends one move a frame and records it in the driver state, and fingerStroke puts a press
 * and a release around such glides.
 */
#include "platform/headless/commands.h"

#include <charconv>
#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "platform/headless/arguments.h"

namespace headless {

const CommandInfo* findCommand(std::string_view name) {
  for (auto commands : {actionCommands(), queryCommands(), scratchCommands()})
    for (const CommandInfo& command : commands)
      if (command.name == name) return &command;
  return nullptr;
}

void checkArgumentCount(const CommandInfo& command, const Arguments& arguments) {
  size_t count = arguments.size();
  if (count >= command.minArguments && count <= command.maxArguments) return;
  std::string name(command.name);
  auto amount = [](size_t n) { return std::to_string(n) + (n == 1 ? " argument" : " arguments"); };
  bool open = command.maxArguments == kAnyNumber;
  throw CommandError(name + " takes " + (open ? "at least " : "") + amount(command.minArguments) + ", got " +
                     std::to_string(count));
}

engine::GameObject& activeObject(engine::World& world, const std::string& nameArgument) {
  std::string name = plainArgument(nameArgument);
  engine::GameObject* object = world.Find(name);
  if (!object) throw CommandError("no active object named " + name);
  return *object;
}

engine::Vec2 pointOf(engine::World& world, const std::string& argument) {
  // The prefix decides: an argument starting with @ is never looked up as an object name.
  if (!argument.starts_with('@')) return activeObject(world, argument).worldCenter();
  // Far beyond any canvas, yet far from where float arithmetic loses its way.
  constexpr float kFarthest = 100000;
  float x = 0, y = 0;
  const char* end = argument.data() + argument.size();
  auto [comma, xError] = std::from_chars(argument.data() + 1, end, x);
  // Starts out as a failure, so a bad X or a missing comma ends in the same error as a bad Y.
  std::from_chars_result second{comma, std::errc::invalid_argument};
  if (xError == std::errc{} && comma != end && *comma == ',') second = std::from_chars(comma + 1, end, y);
  // The end check refuses trailing text, as in "@1,2,3", and the negated comparison also refuses
  // NaN.
  if (second.ec != std::errc{} || second.ptr != end || !(std::abs(x) <= kFarthest && std::abs(y) <= kFarthest))
    throw CommandError("a point is @X,Y on the canvas, with X and Y within " + std::to_string(int(kFarthest)) +
                       ", not " + argument);
  return {x, y};
}

void runFrames(engine::World& world, long frames) {
  // Quitting is checked before each frame, so none runs once it has been requested.
  for (long i = 0; i < frames && !world.quitRequested(); ++i) world.step(kFrameSeconds);
}

void glideTo(DriverState& state, engine::Vec2 to) {
  constexpr int kFramesPerLeg = 6;
  engine::Vec2 from = state.pointer;
  for (int step = 1; step <= kFramesPerLeg; ++step) {
    // Going from 0 to 60 the pointer stops at 10, 20, 30, 40, 50 and 60. Each stop is worked out
    // from the start, so rounding does not build up.
    state.pointer = from + (to - from) * (static_cast<float>(step) / kFramesPerLeg);
    state.world.input().pointerMove(state.pointer);
    runFrames(state.world, 1);
  }
}

// Needs at least one point. The press gets a frame of its own before the first move, so a stroke
// of two points takes 1 + 6 + 1 = 8 frames.
void fingerStroke(DriverState& state, const std::vector<engine::Vec2>& points) {
  engine::Input& input = state.world.input();
  input.pointerDown(points.front());
  state.pointer = points.front();
  runFrames(state.world, 1);
  for (size_t leg = 1; leg < points.size(); ++leg) glideTo(state, points[leg]);
  input.pointerUp(points.back());
  runFrames(state.world, 1);
}

}  // namespace headless
