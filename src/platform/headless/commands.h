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

// The commands that act on the world (frames, pointer, keys, calls), those that read it, and those of the
// scratch cards.
std::span<const CommandInfo> actionCommands();
std::span<const CommandInfo> queryCommands();
std::span<const CommandInfo> scratchCommands();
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
// One finger: down on the first point, moving from point to point in a few frames each, up on the last.
void fingerStroke(DriverState& state, const std::vector<engine::Vec2>& points);
// Moves the pointer from where it is to `to` over a few frames, pressed or not.
void glideTo(DriverState& state, engine::Vec2 to);
// A finger rubbing an object back and forth from its top down to `part` of its height, rows `rowGap` canvas
// units apart, as a child scratches a card clean.
std::vector<engine::Vec2> rubbingPath(const engine::GameObject& object, float rowGap, float part);

}  // namespace headless
