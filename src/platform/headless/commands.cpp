#include "platform/headless/commands.h"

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

void runFrames(engine::World& world, long frames) {
  for (long i = 0; i < frames && !world.quitRequested(); ++i) world.step(kFrameSeconds);
}

void glideTo(DriverState& state, engine::Vec2 to) {
  constexpr int kFramesPerLeg = 6;
  engine::Vec2 from = state.pointer;
  for (int step = 1; step <= kFramesPerLeg; ++step) {
    state.pointer = from + (to - from) * (static_cast<float>(step) / kFramesPerLeg);
    state.world.input().pointerMove(state.pointer);
    runFrames(state.world, 1);
  }
}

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
