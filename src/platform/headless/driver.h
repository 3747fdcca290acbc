#pragma once
#include <iosfwd>
#include <string>

namespace engine {
class World;
}

namespace headless {

// The automation driver: reads one command a line from `in`, answers each with exactly one JSON reply
// line on `out` and writes the world's events there as they happen. Frames are 1/60 s of simulated time.
// Returns the process exit code (0 after `quit` or the end of input).
int runDriver(engine::World& world, std::istream& in, std::ostream& out);

// Runs `seconds` of simulated frames and writes a screenshot; the exit code.
int runScreenshot(engine::World& world, const std::string& file, float seconds);
// A picture of scene `scene` at the canvas's own size, after its first frames.
int runScenePicture(engine::World& world, const std::string& file, int scene);

}  // namespace headless
