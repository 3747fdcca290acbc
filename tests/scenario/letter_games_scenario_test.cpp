// The two letter games played through the driver on the real content, as a child plays them from the
// learning path: the launcher speaks its prompt and the letter, three rounds, the victory panel, back
// home to the menu with the new stars; a replay of a passed level gives no second reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/PathGames.h"
#include "core/ruAlphabet.h"
#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"

namespace {

using nlohmann::json;

constexpr int kPathColumns = 6, kPathTiles = 24, kFieldTiles = 15;

// The game under the driver, one command at a time; what happens in between is kept as events.
class DrivenGame {
 public:
  explicit DrivenGame(const TempFolder& data)
      : child_(BUKVA_BINARY, {"--headless", "--drive", "--data-dir", data.path().string(), "--content",
                              BUKVA_CONTENT_DIR, "--seed", "11", "--skip-first-start"}) {}

  json ask(const std::string& command) {
    child_.send(command + "\n");
    for (;;) {
      std::optional<std::string> line = child_.readLine(10000);
      if (!line) {
        ADD_FAILURE() << "no reply to " << command;
        return json();
      }
      json value = json::parse(*line);
      if (!value.contains("reply")) {
        events.push_back(value);
        continue;
      }
      EXPECT_TRUE(value["ok"].get<bool>()) << command << ": " << value;
      return value;
    }
  }
  std::string text(const std::string& name) { return ask("text " + name)["text"]; }
  bool active(const std::string& name) { return ask("active " + name)["active"]; }
  json prefs(const std::string& key) { return ask("prefs " + key)["value"]; }
  // The sounds since the last call: the clip (or the path of a missing one) and how it played.
  std::vector<std::string> heard() {
    std::vector<std::string> clips;
    for (auto& e : events)
      if (e["ev"] == "sound") {
        std::string clip =
            e["clip"].is_string() ? e["clip"].get<std::string>() : "missing " + e.value("path", "");
        clips.push_back(clip + " " + e["how"].get<std::string>());
      }
    events.clear();
    return clips;
  }

  std::vector<json> events;

 private:
  ChildProcess child_;
};

// The order in which to tap the tiles that carry `letter` on the path board so that each is beside the
// one before: a walk through all of them over side-by-side neighbours.
std::vector<int> pathOrder(const std::vector<bool>& onPath) {
  std::vector<int> order;
  std::vector<bool> used(onPath.size(), false);
  int count = static_cast<int>(std::count(onPath.begin(), onPath.end(), true));
  std::function<bool(int)> walk = [&](int tile) {
    order.push_back(tile);
    used[static_cast<size_t>(tile)] = true;
    if (static_cast<int>(order.size()) == count) return true;
    int row = tile / kPathColumns, column = tile % kPathColumns;
    const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (auto [dr, dc] : steps) {
      int r = row + dr, c = column + dc, next = r * kPathColumns + c;
      if (r < 0 || c < 0 || c >= kPathColumns || next >= kPathTiles) continue;
      if (onPath[static_cast<size_t>(next)] && !used[static_cast<size_t>(next)] && walk(next)) return true;
    }
    order.pop_back();
    used[static_cast<size_t>(tile)] = false;
    return false;
  };
  for (int start = 0; start < kPathTiles; ++start)
    if (onPath[static_cast<size_t>(start)] && walk(start)) return order;
  return {};
}

struct Game {
  bool path;  // the letter path game, or find the letter
  const char* launcher;
  const char* panel;
  const char* starPrefix;
  std::string task;  // said with the letter when the game opens
};
Game letterGame(PathGameId id) {
  const PathGame& g = pathGame(id);
  return {id == PathGameId::Path, g.launcher, g.panel, g.starPrefix,
          std::string("Music/Say/task_") + g.task + "/"};
}
const Game kPath = letterGame(PathGameId::Path);
const Game kFind = letterGame(PathGameId::FindLetter);

class LetterGamesScenario : public testing::TestWithParam<int> {
 protected:
  TempFolder data;
  DrivenGame game{data};
  std::string letter = ruAlphabet::toUtf8(ruAlphabet::at(GetParam()));

  // Every letter before this one passed in all four games; the menu opens on this letter.
  void reachLetter() {
    game.ask("frames 1");
    for (int i = 0; i < GetParam(); ++i)
      for (const PathGame& g : kPathGames)
        if (g.onPath) game.ask("prefs-set " + std::string(g.starPrefix) + std::to_string(i) + " 3");
    game.ask("call MenuHandler.LoadScene 0");
    game.ask("frames 1");
    game.ask("tap OpenLearningPath");
    ASSERT_EQ(game.text("currentWord"), letter);
    game.heard();
  }

  void openGame(const Game& g) {
    game.heard();
    game.ask(std::string("tap pnGame/") + g.launcher + "/PlayGame");
    ASSERT_TRUE(game.active(g.panel));
    game.ask("advance 4");
    auto heard = game.heard();
    std::vector<std::string> spoken = {"Music/Sfx/click free", g.task + letter + " play"};
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 2), spoken);
  }

  void playRound(const Game& g) {
    std::string prefix = std::string(g.panel) + "/Tile";
    if (g.path) {
      std::vector<bool> onPath;
      for (int i = 0; i < kPathTiles; ++i) onPath.push_back(game.text(prefix + std::to_string(i)) == letter);
      std::vector<int> order = pathOrder(onPath);
      ASSERT_FALSE(order.empty()) << "no path of " << letter;
      for (int i : order) game.ask("tap " + prefix + std::to_string(i));
    } else {
      int targets = 0;
      for (int i = 0; i < kFieldTiles; ++i)
        if (game.text(prefix + std::to_string(i)) == letter) {
          game.ask("tap " + prefix + std::to_string(i));
          ++targets;
        }
      EXPECT_EQ(targets, 3);
      EXPECT_EQ(game.text("letterGamePn/answerText"), letter + letter + letter);
    }
  }

  // Three rounds; after the third the victory panel (at once when `leaveAtOnce` presses Back).
  void winLevel(const Game& g, int storedBefore, bool leaveAtOnce = false) {
    std::string key = g.starPrefix + std::to_string(GetParam());
    for (int round = 0; round < 3; ++round) {
      playRound(g);
      EXPECT_EQ(game.prefs(key), std::max(storedBefore, round + 1)) << "round " << round;
      if (round < 2) game.ask("advance 1.1");
    }
    EXPECT_FALSE(game.active("victoryPn"));
    game.ask(leaveAtOnce ? "key back" : "advance 2.1");
    game.ask("frames 1");
    ASSERT_TRUE(game.active("victoryPn"));
    EXPECT_EQ(game.text("victoryLearnedLetter"), letter);
    game.ask("advance 4");
    game.ask("tap VictoryHome");
    ASSERT_TRUE(game.active("pnGame"));
    EXPECT_EQ(game.text("currentWord"), letter) << "the other games of the letter are still to play";
  }
};

TEST_P(LetterGamesScenario, BothLetterGamesArePlayedToTheirVictory) {
  reachLetter();
  openGame(kPath);
  winLevel(kPath, 0);
  EXPECT_EQ(game.text("starsText"), "3") << "the star balance: three a win";
  EXPECT_EQ(game.prefs("PassGameCount"), 1);
  EXPECT_EQ(game.prefs("PathGameLastLvl"), GetParam() + 1);

  openGame(kFind);
  winLevel(kFind, 0, true);
  EXPECT_EQ(game.text("starsText"), "6");
  EXPECT_EQ(game.prefs("PassGameCount"), 2);
  EXPECT_EQ(game.prefs("ItemLetterGameLastLvl"), GetParam() + 1);

  // A replay of a passed level: the stars stay at three and no sticker is counted, but the balance grows.
  openGame(kPath);
  winLevel(kPath, 3);
  EXPECT_EQ(game.text("starsText"), "9");
  EXPECT_EQ(game.prefs("PassGameCount"), 2);
  EXPECT_EQ(game.prefs("PathGame" + std::to_string(GetParam())), 3);
  game.ask("quit");
}

// The window's mouse through the driver: a click arms the stroke, the pointer then wanders with no
// button held, and only a held button draws on.
TEST(LetterPathWithAMouse, OnlyAHeldButtonDraws) {
  TempFolder data;
  DrivenGame game{data};
  game.ask("frames 1");
  game.ask("tap OpenLearningPath");
  game.ask("tap pnGame/PathLauncher/PlayGame");
  game.ask("advance 2");
  std::vector<bool> onPath;
  for (int i = 0; i < kPathTiles; ++i)
    onPath.push_back(game.text("pathGamePn/Tile" + std::to_string(i)) == "А");
  std::vector<int> order = pathOrder(onPath);
  ASSERT_GE(order.size(), 4u);
  auto tile = [&](size_t k) { return "pathGamePn/Tile" + std::to_string(order[k]); };
  game.ask("tap " + tile(0));
  game.ask("move " + tile(1) + " " + tile(2) + " pathGamePn/Tile" + std::to_string(order[0] == 0 ? 23 : 0));
  EXPECT_EQ(game.text("pathGamePn/SelectedLetters"), "А");
  game.ask("press " + tile(1));
  game.ask("move " + tile(2) + " " + tile(3));
  EXPECT_EQ(game.text("pathGamePn/SelectedLetters"), "АААА");
  game.ask("release");
  EXPECT_EQ(game.text("pathGamePn/SelectedLetters"), "")
      << "lifting the finger after a drag clears the stroke";
  game.ask("quit");
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleAndLastLetter, LetterGamesScenario, testing::Values(0, 16, 32));

}  // namespace
