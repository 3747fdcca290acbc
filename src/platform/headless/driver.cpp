#include "platform/headless/driver.h"

#include <cmath>
#include <iostream>

#include "engine/log.h"
#include "engine/services.h"
#include "engine/world.h"
#include "platform/draw/picture_pixels.h"
#include "platform/draw/scene_renderer.h"
#include "platform/headless/arguments.h"
#include "platform/headless/commands.h"
#include "platform/headless/json_lines.h"

namespace headless {

namespace {

using nlohmann::json;

// Longer lines are refused unread, so that no input can make the driver hold more than this.
constexpr size_t kLongestLine = 1 << 20;

// The driver's platform: when the game itself quits, the run ends as a closed window would.
class DriverServices : public engine::Services {
 public:
  explicit DriverServices(engine::World& world) : world_(world) {}
  void quitApp() override { world_.requestQuit(); }
  // The reader of the driver's events gets the shared text (the "share" event).
  bool shareText(const std::string&) override { return true; }
  bool savePicture(engine::World& world, const std::string& file, std::string& error) override {
    return draw::saveScreenshot(world, file, draw::kCanvasWidth, draw::kCanvasHeight, error);
  }

 private:
  engine::World& world_;
};

// Prints the world's events and debug lines on `out` while it lives.
class EventPrinter {
 public:
  EventPrinter(engine::World& world, std::ostream& out) : world_(world) {
    world.setEventSink([&out](const json& event) { writeJsonLine(out, event, {"t", "ev"}); });
    engine::setDebugLogSink([&world](const std::string& text) {
      world.emit({{"ev", "log"}, {"text", text}});
    });
  }
  ~EventPrinter() {
    engine::setDebugLogSink(nullptr);
    world_.setEventSink(nullptr);
  }
  EventPrinter(const EventPrinter&) = delete;
  EventPrinter& operator=(const EventPrinter&) = delete;

 private:
  engine::World& world_;
};

std::string firstWord(const std::string& line) {
  size_t start = line.find_first_not_of(" \t\r");
  return start == std::string::npos ? "" : line.substr(start, line.find_first_of(" \t\r", start) - start);
}

json reply(DriverState& state, const std::string& line) {
  std::string word = firstWord(line);
  try {
    Arguments arguments = splitArguments(line);
    arguments.erase(arguments.begin());
    const CommandInfo* command = findCommand(word);
    if (!command) throw CommandError("unknown command " + word);
    checkArgumentCount(*command, arguments);
    json fields = command->run(state, arguments);
    fields["reply"] = word;
    fields["ok"] = true;
    return fields;
  } catch (const std::exception& e) {
    // A command error, or anything else a command or the game threw: the run goes on.
    return {{"reply", word}, {"ok", false}, {"error", e.what()}};
  }
}

enum class LineRead { Line, TooLong, End };

// The next line of at most kLongestLine bytes; of a longer one the rest is skipped.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  std::istream::sentry ok(in, true);
  if (!ok) return LineRead::End;
  std::streambuf& source = *in.rdbuf();
  for (int c = source.sbumpc(); c != std::char_traits<char>::eof(); c = source.sbumpc()) {
    if (c == '\n') return line.size() > kLongestLine ? LineRead::TooLong : LineRead::Line;
    if (line.size() <= kLongestLine) line += static_cast<char>(c);
  }
  in.setstate(std::ios::eofbit);
  if (line.empty()) return LineRead::End;
  return line.size() > kLongestLine ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

int runDriver(engine::World& world, std::istream& in, std::ostream& out) {
  EventPrinter printer(world, out);
  world.setServices(std::make_unique<DriverServices>(world));
  draw::usePictureReader(world.resources());
  world.LoadScene(0);
  DriverState state{world, {}};
  std::string line;
  for (LineRead read; !world.quitRequested() && (read = readLine(in, line)) != LineRead::End;) {
    json answer;
    if (read == LineRead::TooLong)
      answer = {{"reply", firstWord(line.substr(0, 64))},
                {"ok", false},
                {"error", "a line holds at most " + std::to_string(kLongestLine) + " bytes"}};
    else if (firstWord(line).empty())
      answer = {{"reply", ""}, {"ok", false}, {"error", "the line holds no command"}};
    else
      answer = reply(state, line);
    writeJsonLine(out, answer, {"reply", "ok", "error"});
  }
  world.quit();
  return 0;
}

int runScreenshot(engine::World& world, const std::string& file, float seconds) {
  draw::usePictureReader(world.resources());
  world.LoadScene(0);
  runFrames(world, std::lround(seconds * kFramesPerSecond));
  std::string error;
  if (!draw::saveScreenshot(world, file, 1280, 720, error)) {
    std::cerr << "bukva: " << error << "\n";
    return 1;
  }
  return 0;
}

int runScenePicture(engine::World& world, const std::string& file, int scene) {
  draw::usePictureReader(world.resources());
  world.LoadScene(scene);
  runFrames(world, 2);
  std::string error;
  if (!draw::saveScreenshot(world, file, draw::kCanvasWidth, draw::kCanvasHeight, error)) {
    std::cerr << "bukva: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace headless
