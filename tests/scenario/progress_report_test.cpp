// `bukva --progress-report` and `--progress-picture` after the real game has been played through the
// driver: the stars, the play time and the right and wrong answers that the parents' corner shows.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"

namespace {

using nlohmann::json;

// No --seed is passed, so the board's layout is not fixed here and a test has to read the tiles
// before it taps them.
std::vector<std::string> reportDriveArguments(const std::string& dataDir) {
  return {"--headless", "--drive", "--data-dir", dataDir, "--content", BUKVA_CONTENT_DIR, "--skip-first-start"};
}

// Asks a separate process that only gets the folder, so whatever it reports must have reached the
// disk. Output that is not JSON gives a discarded value instead of an exception.
json report(const std::string& dataDir) {
  ProcessRun run = runProcess(BUKVA_BINARY, {"--progress-report", "--data-dir", dataDir}, "");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  return json::parse(run.out, nullptr, false);
}

// One line to the driver and its reply.
json ask(ChildProcess& game, const std::string& line) {
  game.send(line + "\n");
  // Events and lines that are not JSON lack "reply" and are passed over. The reply's "ok" is not
  // looked at, so a refused command shows only through its effects.
  for (auto text = game.readLine(10000); text; text = game.readLine(10000))
    if (auto reply = json::parse(*text, nullptr, false); reply.contains("reply")) return reply;
  ADD_FAILURE() << "no reply to " << line;
  return {};
}

// Adds up the report's days, so a test need not know which day the play was booked on, even when
// it runs over midnight.
int minutesPlayed(const json& child) {
  int minutes = 0;
  for (const auto& day : child["days"]) minutes += day["minutes"].get<int>();
  return minutes;
}

// Finds the letter Б twice among the tiles, taps a wrong one (which undoes the two), then finds all three.
void playFindTheLetterAtB(ChildProcess& game) {
  // Levels count from zero: 0 is А and 1 is Б, the same index as in the report's "letters".
  ask(game, "call MenuHandler.SetCurrentLevel 1");
  ask(game, "tap OpenLearningPath");
  ask(game, "tap pnGame/LetterLauncher/PlayGame");
  ask(game, "advance 2");
  std::vector<std::string> right, wrong;
  for (int i = 0; i < 15; ++i) {
    std::string tile = "letterGamePn/Field/Tile" + std::to_string(i);
    (ask(game, "text " + tile + "/Letter")["text"] == "Б" ? right : wrong).push_back(tile);
  }
  // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test goes
  // on.
  ASSERT_EQ(right.size(), 3u);
  ask(game, "tap " + right[0]);
  ask(game, "tap " + right[1]);
  ask(game, "advance 1");
  ask(game, "tap " + wrong[0]);
  ask(game, "advance 2");
  // The two tiles found before the mistake have to be tapped again, which brings the right taps to
  // 2 + 3 = 5 against one wrong.
  for (const auto& tile : right) ask(game, "tap " + tile), ask(game, "advance 1");
}

// No game has run on this folder, so the report itself must supply the first child, all 33 letters
// and 14 days without play.
TEST(ProgressReport, AFreshFolderHasOneChildWithNothingYet) {
  TempFolder data;
  auto got = report(data.path().string());
  ASSERT_EQ(got["children"].size(), 1u);
  const auto& child = got["children"][0];
  EXPECT_EQ(child["current_letter"], "А");
  EXPECT_EQ(child["star_balance"], 0);
  EXPECT_EQ(child["letters"].size(), 33u);
  EXPECT_EQ(child["days"].size(), 14u);
  EXPECT_EQ(minutesPlayed(child), 0);
  EXPECT_TRUE(child["hardest"].empty());
}

TEST(ProgressReport, TellsWhatEachChildPlayedTheirWinsTheirMinutesAndTheirMistakes) {
  TempFolder data;
  {
    ChildProcess game(BUKVA_BINARY, reportDriveArguments(data.path().string()));
    ask(game, "frames 1");
    for (const char* key : {"PathGame0", "ItemLetterGame0", "FindWordGame0", "ScratchGame0"})
      ask(game, std::string("prefs-set ") + key + " 3");
    playFindTheLetterAtB(game);
    ask(game, "tap MainMenuHelp");  // a press, and two minutes of play after it count one
    ask(game, "advance 120");
    ask(game, "call Family.Add \"Аня\" 3");
    ask(game, "quit");
    // The game has to be over before the report is made, so that its last minutes and answers are
    // written.
    EXPECT_EQ(game.finish().exitCode, 0);
  }
  auto got = report(data.path().string());
  ASSERT_EQ(got["children"].size(), 2u);
  const auto& first = got["children"][0];
  EXPECT_EQ(first["current_letter"], "Б");
  EXPECT_EQ(first["letters"][0]["stars"], (json{{"path", 3}, {"find_letter", 3}, {"find_word", 3}, {"scratch", 3}}));
  // One round of the game was won, hence one star and not three.
  EXPECT_EQ(first["letters"][1]["stars"]["find_letter"], 1);
  // A lower bound, since the waits during the letter game move the clock as well.
  EXPECT_GE(minutesPlayed(first), 1);
  // Taps undone by the mistake still count as right: two before it and three after it make 5.
  EXPECT_EQ(first["hardest"], json::parse(R"([{"letter":"Б","wrong":1,"right":5}])"));
  const auto& second = got["children"][1];
  EXPECT_EQ(second["name"], "Аня");
  EXPECT_EQ(second["current_letter"], "А");
  EXPECT_TRUE(second["hardest"].empty());

  auto picture = data.path() / "page.png";
  ProcessRun run = runProcess(BUKVA_BINARY, {"--progress-picture", picture.string(), "--data-dir",
                                             data.path().string(), "--content", BUKVA_CONTENT_DIR}, "");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // file_size throws when there is no file, so a picture that was never written fails the test
  // too; the size rules out an empty one.
  EXPECT_GT(std::filesystem::file_size(picture), 10'000u);
}

}  // namespace
