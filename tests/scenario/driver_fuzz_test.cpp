// Hostile input for the driver on the real game: every line gets exactly one reply and the run goes on.
// On the sanitizer build any memory fault or undefined behaviour the lines reach ends the test.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "platform/headless/commands.h"
#include "platform/headless/driver.h"
#include "scenario/support/driver_lines.h"
#include "scene/scenes.h"

namespace {

using nlohmann::json;

// Arguments no command takes as they are, or takes only harmlessly: numbers beyond every range, broken
// literals and strings, invalid UTF-8, a NUL byte, a long name.
const std::vector<std::string> kHostile = {
    "1e999",
    "-1e999",
    "1e39",
    "99999999999999999999999",
    "-9223372036854775809",
    "4294967296",
    "-1",
    "NaN",
    "inf",
    "0x10",
    "1.5e-999",
    "3600.01",
    "216001",
    "[1,2",
    "{}",
    "[]",
    "true",
    "\"",
    "\"\\u",
    "\"\\ud800\"",
    "\"\xff\xfe\"",
    "\xff",
    "\xc0\x80",
    std::string("a\0b", 3),
    "\"../../../../etc/passwd\"",
    "\"/etc/passwd\"",
    "/",
    "Canvas//",
    std::string(5000, 'A'),
    "\"" + std::string(5000, 'x') + "\"",
};

// Files a `shot` may not write: the test leaves nothing behind.
const std::vector<std::string> kUnwritable = {"/dev/full", "/nonexistent/shot.png", "\"\"", "/"};

std::string join(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

class DriverFuzz : public testing::Test {
 protected:
  DriverFuzz() {
    engine::PlayerPrefs::Use(store_.get());
    scene::registerAll(world_);
  }
  ~DriverFuzz() override { engine::PlayerPrefs::Use(nullptr); }

  // Every command of the driver with every count of hostile arguments up to four.
  void addCommandLines(std::mt19937& random) {
    std::uniform_int_distribution<size_t> pick(0, kHostile.size() - 1);
    for (auto commands : {headless::actionCommands(), headless::queryCommands()}) {
      for (const headless::CommandInfo& command : commands) {
        if (command.name == "quit") continue;
        for (size_t count = 0; count <= 4; ++count) {
          for (int variant = 0; variant < 6; ++variant) {
            std::vector<std::string> words{std::string(command.name)};
            const auto& pool = command.name == "shot" ? kUnwritable : kHostile;
            for (size_t i = 0; i < count; ++i) words.push_back(pool[pick(random) % pool.size()]);
            lines_.push_back(join(words));
          }
        }
      }
    }
  }

  // Every operation the scene registers, called with a wrong number of arguments and with arguments of
  // a type no parameter takes, on its class and on an object that has it; none of them may run.
  void addWrongCalls() {
    world_.LoadScene(0);
    engine::Registry& registry = world_.registry();
    for (const auto& op : registry.operations()) {
      std::vector<std::string> targets{op.className};
      world_.forEachActive([&](engine::GameObject& object) {
        for (auto& component : object.components())
          if (targets.size() == 1 && registry.has(*component, op.name) && world_.Find(object.name) == &object)
            targets.push_back(object.name);
      });
      for (const std::string& target : targets) {
        std::string call = "call " + target + "." + op.name;
        for (size_t count : {op.arity + 1, op.arity + 7, op.arity ? op.arity - 1 : op.arity + 2})
          refused_.push_back(call + repeated("1", count));
        if (op.arity == 0) continue;
        for (const char* wrong : {"{}", "[1]", "1e999"}) refused_.push_back(call + repeated(wrong, op.arity));
      }
    }
  }

  static std::string repeated(const std::string& argument, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += " " + argument;
    return text;
  }

  // Lines that are not commands at all.
  void addGarbage(std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 200; ++n) {
      std::string line;
      for (int i = 0; i < 1 + n % 40; ++i) line += static_cast<char>(byte(random));
      std::erase(line, '\n');
      lines_.push_back(line);
    }
    lines_.push_back(std::string(3 << 20, 'x'));               // longer than a line may be
    lines_.push_back("tap " + std::string(2 << 20, '"'));      // so is this
    lines_.push_back("children" + repeated("Canvas", 20000));  // many arguments
    lines_.push_back(std::string("\0\0\0", 3));
    lines_.push_back("call .");
    lines_.push_back("call ..");
    lines_.push_back("call MenuHandler.");
    lines_.push_back("call .VictoryPn");
    lines_.push_back("prefs-set \"\xff\" \"\xfe\"");
    lines_.push_back("prefs-keys");
  }

  // Runs everything in one driver session; the replies in order.
  std::vector<json> drive(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(headless::runDriver(world_, in, out), 0);
    std::vector<json> got;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
      json parsed = json::parse(line, nullptr, false);
      EXPECT_FALSE(parsed.is_discarded()) << line.substr(0, 200);
      if (parsed.contains("reply")) got.push_back(parsed);
    }
    return got;
  }

  static bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

  std::unique_ptr<engine::Prefs> store_ = engine::makeMemoryPrefs();
  engine::World world_{{BUKVA_CONTENT_DIR, 3}};
  std::vector<std::string> lines_, refused_;
};

TEST_F(DriverFuzz, EveryHostileLineGetsOneReply) {
  std::mt19937 random(20250101);
  addCommandLines(random);
  addGarbage(random);
  addWrongCalls();
  std::vector<std::string> all = refused_;
  all.insert(all.end(), lines_.begin(), lines_.end());
  std::shuffle(all.begin(), all.end(), random);
  // The sums of the victory on extreme numbers, and a way to see that the run is still alive at the end.
  all.push_back("prefs-set AllStarCount 2147483647");
  all.push_back("call MenuHandler.VictoryPn 0 \"А\" \"FindWordGame\" \"Игра\" 2147483647 false");
  all.push_back("call MenuHandler.VictoryPn 0 \"А\" \"FindWordGame\" \"Игра\" -2147483648 true");
  all.push_back("prefs AllStarCount");

  size_t expected = std::count_if(all.begin(), all.end(), [](const std::string& l) { return !blank(l); });
  std::vector<json> got = drive(all);
  ASSERT_EQ(got.size(), expected);
  EXPECT_EQ(got.back()["reply"], "prefs");
  EXPECT_GT(got.back()["value"].get<int>(), 0);
}

TEST_F(DriverFuzz, NoOperationRunsOnWrongArgumentsOrArity) {
  addWrongCalls();
  ASSERT_FALSE(refused_.empty());
  std::vector<json> got = drive(refused_);
  ASSERT_EQ(got.size(), refused_.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i]["ok"], false) << refused_[i] << "\n" << got[i];
}

}  // namespace
