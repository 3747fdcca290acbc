// The family through the driver's operations, and the game killed (SIGKILL) at random moments while it
// switches between two children and saves their progress: both stores open intact afterwards, each holds
// only what was written while its child played, and nothing a store held before is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "core/Family.h"
#include "engine/store_folder.h"
#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> driveArguments(const std::string& dataDir) {
  return {"--headless", "--drive",         "--data-dir",        dataDir,
          "--content",  BUKVA_CONTENT_DIR, "--skip-first-start"};
}

// Each child writes marks with their own number as the value, a win, and switches to the other.
std::string switchingScript(int round) {
  std::string script;
  for (int i = 0; i < 30; ++i) {
    int child = i % 2;
    std::string mark = "Mark" + std::to_string(round) + "_" + std::to_string(i);
    script += "call Family.Choose " + std::to_string(child) + "\n";
    script += "prefs-set " + mark + " " + std::to_string(child) + "\n";
    script += "call MenuHandler.VictoryPn 0 \"Б\" \"PathGame\" \"Дорожка\" 1 false\nframes 2\n";
    script += "prefs-set Owner " + std::to_string(child) + "\n";
  }
  return script;
}

// Each line of the script and what its reply or its event must hold.
TEST(FamilyDriver, AddsChoosesListsAndRemovesChildrenAndReadsThePlayingChildsStore) {
  TempFolder data;
  ProcessRun run = runProcess(BUKVA_BINARY, driveArguments(data.path().string()),
                              "prefs-set AllStarCount 5\n"
                              "call Family.Add \"Аня\" 3\n"
                              "call Family.Add \"Ваня\" 3\n"
                              "call Family.Add \"\" 12\n"
                              "call Family.Choose 1\n"
                              "prefs AllStarCount\n"
                              "prefs FirstStart\n"
                              "prefs-set AllStarCount 2\n"
                              "call Family.List\n"
                              "call Family.Remove 1\n"
                              "frames 1\n"
                              "prefs AllStarCount\n"
                              "call Family.List\n"
                              "call Family.Remove 0\n"
                              "quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  auto lines = parseLines(run.out);
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 15u) << run.out;
  const bool ok[] = {true, true, false, false, true, true,  true, true,
                     true, true, true,  true,  true, false, true};
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i]["ok"], ok[i]) << i << ": " << got[i];
  EXPECT_EQ(got[5]["value"], nullptr);  // Аня has no stars yet
  EXPECT_EQ(got[6]["value"], 1);        // the family's first start
  EXPECT_EQ(got[11]["value"], 5);       // the first child plays again
  auto family = events(lines, "family");
  ASSERT_EQ(family.size(), 2u);
  EXPECT_EQ(family[0]["chosen"], 1);
  EXPECT_EQ(family[0]["children"][1],
            (nlohmann::json{{"name", "Аня"}, {"picture", 3}, {"store", "child-2.sqlite"}}));
  EXPECT_EQ(family[1]["chosen"], 0);
  EXPECT_EQ(family[1]["children"].size(), 1u);
  EXPECT_TRUE(fs::is_directory(data.path() / "removed"));

  // The next start of a family of two asks who plays.
  ASSERT_EQ(
      runProcess(BUKVA_BINARY, driveArguments(data.path().string()), "call Family.Add \"Ваня\" 5\nquit\n")
          .exitCode,
      0);
  got = replies(parseLines(
      runProcess(BUKVA_BINARY, driveArguments(data.path().string()), "advance 1\nactive pnWhoPlays\nquit\n")
          .out));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1]["active"], true) << got[1];
}

TEST(FamilyKill, AKillDuringASwitchOrASaveLeavesBothStoresIntactAndEachChildsOwn) {
  TempFolder data;
  const std::string dir = data.path().string();
  ProcessRun setup = runProcess(BUKVA_BINARY, driveArguments(dir), "call Family.Add \"Аня\" 3\nquit\n");
  ASSERT_EQ(setup.exitCode, 0) << setup.errors;
  uint32_t seed = std::random_device{}();
  std::mt19937 random(seed);
  std::set<std::string> kept;  // marks found in an earlier round
  for (int round = 0; round < 10; ++round) {
    {
      ChildProcess game(BUKVA_BINARY, driveArguments(dir));
      game.send(switchingScript(round));
      int lines = std::uniform_int_distribution<int>(1, 200)(random);
      for (int n = 0; n < lines && game.readLine(10000); ++n) {
      }
    }  // killed in the middle of whatever it was doing
    for (const auto& entry : fs::directory_iterator(data.path()))
      EXPECT_EQ(entry.path().string().find(".broken"), std::string::npos)
          << entry.path() << " (seed " << seed << ", round " << round << ")";
    Family family(engine::makeSqliteStoreFolder(dir));
    ASSERT_EQ(family.children().size(), 2u) << "seed " << seed;
    for (int child = 0; child < 2; ++child) {
      engine::Prefs& store = family.storeOf(child);
      for (const std::string& key : store.Keys()) {
        if (!key.starts_with("Mark") && key != "Owner") continue;
        EXPECT_EQ(store.GetInt(key, -1), child)
            << key << " in child " << child << "'s store (seed " << seed << ", round " << round << ")";
        if (key != "Owner") kept.insert(key);
      }
    }
    for (const std::string& mark : kept)
      EXPECT_TRUE(family.storeOf(0).HasKey(mark) || family.storeOf(1).HasKey(mark))
          << mark << " was lost (seed " << seed << ")";
  }
  EXPECT_FALSE(kept.empty());
}

}  // namespace
