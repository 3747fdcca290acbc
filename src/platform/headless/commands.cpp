#include "platform/headless/commands.h"

#include "engine/world.h"
#include "platform/headless/arguments.h"

namespace headless {

const CommandInfo* findCommand(std::string_view name) {
  for (auto commands : {actionCommands(), queryCommands()})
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

}  // namespace headless
