// The game killed (SIGKILL) at random moments while it switches between two children and saves their
// progress: both stores open intact afterwards, each holds only what was written while its child played,
// and nothing a store held before is lost.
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
  return {"--headless", "--drive", "--data-dir", dataDir, "--content", BUKVA_CONTENT_DIR, "--skip-first-start"};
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
        EXPECT_EQ(store.GetInt(key, -1), child) << key << " in child " << child << "'s store (seed " << seed
                                                << ", round " << round << ")";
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
