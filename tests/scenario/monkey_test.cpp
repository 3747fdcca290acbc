// A monkey on the real game: seeded random taps on whatever can be tapped, drags, long presses, the Back
// key, pauses, loss of focus, kills and restarts, for a bounded number of steps. It finds what it can tap
// through the driver, so it reaches every screen without knowing any. It fails on a crash, a sanitizer
// report, an error reply or a screen with no way out, and says its seed and its last steps.
//   BUKVA_MONKEY_SEED=N  replays a run (default 1);  BUKVA_MONKEY_STEPS=N  runs longer (default 400).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"

namespace {

using nlohmann::json;

constexpr int kCanvasHalfWidth = 960, kCanvasHalfHeight = 540;
constexpr size_t kStepsShown = 25;
constexpr int kStepsBetweenWayOutChecks = 40;

uint32_t setting(const char* name, uint32_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : otherwise;
}

struct Tappable {
  std::string name;
  double x, y;
  bool live;
  std::string point() const {
    std::ostringstream text;
    text << '@' << x << ',' << y;
    return text.str();
  }
};

class Monkey {
 public:
  Monkey(uint32_t seed, std::string dataDir) : seed_(seed), random_(seed), dataDir_(std::move(dataDir)) {}

  // Runs the steps; false (with a test failure saying why) at the first fault.
  bool run(int steps) {
    if (!launch()) return false;
    for (step_ = 0; step_ < steps; ++step_) {
      if (!act() || (step_ % kStepsBetweenWayOutChecks == 0 && !findWayOut())) return false;
    }
    return send("quit") && ended(true);
  }

  std::string summary() const {
    std::ostringstream text;
    text << "seed " << seed_ << ": " << screens_.size() << " screens, scenes";
    for (int scene : scenes_) text << ' ' << scene;
    text << ", " << distinctTapped_.size() << " things tapped, " << launches_ << " launches";
    return text.str();
  }

 private:
  bool launch() {
    game_.reset();
    game_.emplace(BUKVA_BINARY,
                  std::vector<std::string>{"--headless", "--drive", "--data-dir", dataDir_, "--content",
                                           BUKVA_CONTENT_DIR, "--seed", std::to_string(seed_ + launches_)});
    ++launches_;
    // Enough stars for the kid games, which cost stars.
    return send("prefs-set AllStarCount 60") && send("frames 2");
  }

  // Sends one command; false (with a failure) when the game does not answer it well.
  bool send(const std::string& command) {
    recent_.push_back(command);
    if (recent_.size() > kStepsShown) recent_.pop_front();
    game_->send(command + "\n");
    for (std::optional<std::string> line; (line = game_->readLine(60000));) {
      json parsed = json::parse(*line, nullptr, false);
      if (parsed.is_discarded()) return fail("a line that is not JSON: " + line->substr(0, 300));
      if (parsed.value("ev", "") == "scene") scenes_.insert(parsed.value("index", -1));
      if (!parsed.contains("reply")) continue;
      if (parsed.value("ok", false) != true) return fail("an error reply: " + parsed.dump());
      reply_ = parsed;
      return true;
    }
    return command == "quit" || ended(false);
  }

  // The game has gone: a quit of its own is a reason to start it again, anything else is a fault.
  bool ended(bool asked) {
    ProcessRun run = game_->finish(60);
    game_.reset();
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error", "terminate called"})
      if (run.errors.find(report) != std::string::npos)
        return fail("a sanitizer report or crash:\n" + run.errors);
    if (run.exitCode != 0)
      return fail("the game ended with " + std::to_string(run.exitCode) + ":\n" + run.errors);
    return asked || launch();
  }

  bool fail(const std::string& what) {
    std::string steps;
    for (const std::string& command : recent_) steps += "  " + command + "\n";
    ADD_FAILURE() << "monkey " << summary() << ", step " << step_ << ": " << what << "\nlast steps:\n"
                  << steps;
    return false;
  }

  std::optional<std::vector<Tappable>> tappable() {
    if (!send("tappable")) return std::nullopt;
    if (!reply_.contains("objects")) return tappable();  // the game quit by itself and has started again
    std::vector<Tappable> found;
    std::string screen;
    for (const json& o : reply_["objects"]) {
      found.push_back({o["name"], o["x"], o["y"], o["live"]});
      screen += found.back().name + "|";
    }
    screens_.insert(screen);
    return found;
  }

  static size_t liveCount(const std::vector<Tappable>& found) {
    return std::count_if(found.begin(), found.end(), [](const Tappable& t) { return t.live; });
  }

  // A child who is stuck presses Back and waits; something must become tappable again.
  bool findWayOut() {
    for (int attempt = 0; attempt < 8; ++attempt) {
      auto found = tappable();
      if (!found) return false;
      if (liveCount(*found) > 0) return true;
      if (!send(attempt % 2 ? "key back" : "advance 2")) return false;
    }
    return fail("a screen with no way out: nothing can be tapped and Back does not help");
  }

  // Things tapped less often come first, so that the monkey goes deeper than the first screen.
  const Tappable& pick(const std::vector<Tappable>& found) {
    std::vector<double> weights;
    for (const Tappable& t : found) weights.push_back(1.0 / (1 + tapped_[t.name]));
    const Tappable& chosen =
        found[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
    ++tapped_[chosen.name];
    distinctTapped_.insert(chosen.name);
    return chosen;
  }

  std::string anywhere() {
    std::ostringstream text;
    text << '@' << std::uniform_int_distribution<int>(-kCanvasHalfWidth, kCanvasHalfWidth)(random_) << ','
         << std::uniform_int_distribution<int>(-kCanvasHalfHeight, kCanvasHalfHeight)(random_);
    return text.str();
  }

  std::string pause() {
    std::ostringstream text;
    text << "advance " << std::uniform_real_distribution<double>(0.05, 3)(random_);
    return text.str();
  }

  bool act() {
    auto found = tappable();
    if (!found) return false;
    if (liveCount(*found) == 0 && !findWayOut()) return false;
    if (found->empty()) return true;
    int dice = std::uniform_int_distribution<int>(0, 99)(random_);
    if (dice < 55) return send("tap " + pick(*found).point());
    if (dice < 62) return send("tap " + anywhere());
    if (dice < 72) {
      std::string from = pick(*found).point();
      return send("drag " + from + " " + (dice % 2 ? pick(*found).point() : anywhere()));
    }
    if (dice < 76) return send("press " + pick(*found).point()) && send("advance 0.8") && send("release");
    if (dice < 84) return send("key back");
    if (dice < 95) return send(dice % 3 ? pause() : "frames 1");
    if (dice < 97) return send("focus-lost");
    if (dice < 98) return send("quit") && ended(true) && launch();
    // A kill in the middle of whatever is going on; the next start must take it.
    game_.reset();
    return launch();
  }

  uint32_t seed_;
  std::mt19937 random_;
  std::string dataDir_;
  std::optional<ChildProcess> game_;
  json reply_;
  int step_ = 0, launches_ = 0;
  std::deque<std::string> recent_;
  std::map<std::string, int> tapped_;
  std::set<std::string> distinctTapped_, screens_;
  std::set<int> scenes_;
};

TEST(Monkey, PlaysEveryScreenWithoutAFault) {
  uint32_t seed = setting("BUKVA_MONKEY_SEED", 1);
  int steps = static_cast<int>(setting("BUKVA_MONKEY_STEPS", 400));
  TempFolder data;
  Monkey monkey(seed, data.path().string());
  bool done = monkey.run(steps);
  std::cout << "monkey " << monkey.summary() << (done ? "" : " (stopped at a fault)") << "\n";
}

}  // namespace
