#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace headless {

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// What the commands of one run share.
struct DriverState {
  engine::World& world;
  engine::Vec2 pointer;  // where the driver's pointer last went
};

using Arguments = std::vector<std::string>;
constexpr size_t kAnyNumber = static_cast<size_t>(-1);

struct CommandInfo {
  std::string_view name;
  size_t minArguments;
  size_t maxArguments;  // minArguments, or kAnyNumber
  // Carries the command out and gives the extra fields of its reply; throws CommandError.
  nlohmann::json (*run)(DriverState&, const Arguments&);
};

// The commands that act on the world (frames, pointer, keys, calls) and those that read it.
std::span<const CommandInfo> actionCommands();
std::span<const CommandInfo> queryCommands();
// Null when there is no command of that name.
const CommandInfo* findCommand(std::string_view name);
// Throws CommandError when the number of arguments does not suit the command.
void checkArgumentCount(const CommandInfo& command, const Arguments& arguments);

// The first active object with that name or path; throws CommandError when there is none.
engine::GameObject& activeObject(engine::World& world, const std::string& nameArgument);
// A canvas point written "@X,Y", or else the centre of the active object of that name or path.
engine::Vec2 pointOf(engine::World& world, const std::string& argument);
// Runs frames of kFrameSeconds; stops early once the game has asked to quit.
void runFrames(engine::World& world, long frames);

}  // namespace headless
