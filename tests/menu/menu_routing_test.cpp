// The menu's start-up: which panel a freshly loaded scene 0 reopens, and the clearing of the hand-over keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/support/menu_game.h"

namespace {

// openPanels() reports in this order, so every expected list must follow it, with pnGameLevels
// before pnGame.
const std::vector<std::string> kPanels = {"letterGamePn", "pathGamePn", "pnGameLevels", "pnGame"};

std::vector<std::string> openPanels(const MenuRun& game) {
  std::vector<std::string> open;
  for (auto& p : kPanels)
    if (game.active(p)) open.push_back(p);
  return open;
}

TEST_F(MenuTest, TheHandOverKeysReopenOnePanelFirstMatchWinning) {
  struct Case {
    std::vector<std::pair<const char*, int>> keys;
    std::vector<std::string> open;
  };
  // The first four cases drop or swap one key at a time, so the order of precedence shows: the
  // word key beats the path key, which beats the catalogue. GameCatalogHome takes pnGame away but
  // leaves the catalogue open. The two keys in the last case open none of the listed panels.
  const std::vector<Case> cases = {
      {{}, {}},
      {{{"ActiveWordLvlPn", 1}, {"PathGameLvl", 1}, {"GameCatalog", 1}}, {"letterGamePn"}},
      {{{"PathGameLvl", 1}, {"GameCatalog", 1}}, {"pathGamePn"}},
      {{{"GameCatalog", 1}}, {"pnGameLevels", "pnGame"}},
      {{{"GameCatalog", 1}, {"GameCatalogHome", 1}}, {"pnGameLevels"}},
      {{{"ActiveScratchLvlPn", 1}, {"ActiveFindWordLvlPn", 1}}, {}},
  };
  for (auto& c : cases) {
    // The store outlives a launch, so keys of the previous case would otherwise still take part.
    store.DeleteAll();
    for (auto& [key, value] : c.keys) set(key, value);
    launch();
    EXPECT_EQ(openPanels(*game), c.open) << "with " << c.keys.size() << " keys set";
  }
}

TEST_F(MenuTest, AnEmptyStoreOpensThePlainMenuOnTheFirstLetter) {
  launchAsItIs();
  EXPECT_TRUE(openPanels(*game).empty());
  EXPECT_TRUE(has("CurrentLevel"));
  // The fallback of -1 keeps a missing key from passing for the first letter, whose index is also
  // 0.
  EXPECT_EQ(get("CurrentLevel", -1), 0);
  EXPECT_EQ(game->text("stickerCountTxt"), "");
  EXPECT_TRUE(game->active("MainMenu"));
}

TEST_F(MenuTest, BackGameIsResetAndReturnHomeOpensTheTalkingAlphabet) {
  set("BackGame", 1);
  set("ReturnHome", 1);
  launch();
  EXPECT_EQ(get("BackGame", -1), 0);
  EXPECT_TRUE(game->active("Pn_Start"));
}

TEST_F(MenuTest, FocusLossClearsEveryHandOverKeyInOrderSavingEach) {
  launch();
  set("PathGameLvl", 1);
  // Drops the writes of the launch and of the line above, leaving only what the focus change
  // causes.
  store.journal.clear();
  // Gaining focus must write nothing, since clearing belongs to losing it.
  game->world.focusChanged(true);
  EXPECT_TRUE(store.journal.empty());
  game->world.focusChanged(false);
  // A 0 and a save for each of the nine keys, 18 entries in all. Keys that were never set are
  // written too, and a save after each one means that an app stopped halfway keeps what was
  // cleared so far.
  std::vector<std::string> expected;
  for (const char* key : {"GameCatalog", "GameCatalogHome", "ActiveWordLvlPn", "PathGameLvl", "ReturnHome",
                          "ActiveScratchLvlPn", "ActiveFindWordLvlPn", "ActivePuzzleLvlPn", "KidsGames"}) {
    expected.push_back(std::string(key) + "=0");
    expected.push_back("save");
  }
  EXPECT_EQ(store.journal, expected);
}

TEST_F(MenuTest, QuittingWhileInThePathGameStartsTheNextLaunchOnThePlainMenu) {
  launch();
  game->tap("OpenLearningPath");
  game->tap("pnGame/PathLauncher/PlayGame");
  ASSERT_TRUE(game->active("pathGamePn"));
  ASSERT_EQ(get("PathGameLvl"), 1);
  game->world.quit();
  EXPECT_EQ(get("PathGameLvl", -1), 0);
  // Launches on the same store, as the next start of the app would, so a key left at 1 would open
  // the path game here.
  launch();
  EXPECT_TRUE(openPanels(*game).empty());
}

TEST_F(MenuTest, QuittingFromAKidGameSceneStillClearsTheHandOverKeys) {
  launch();
  // Written straight to the store, so that the key is set without entering the path game.
  store.SetInt("PathGameLvl", 1);
  game->world.LoadScene(1);
  // Gives the scene change time to happen; the check below makes sure that the menu's scene is no
  // longer the active one when the app quits.
  game->run(0.1f);
  ASSERT_EQ(game->world.activeSceneIndex(), 1);
  game->world.quit();
  EXPECT_EQ(get("PathGameLvl", -1), 0);
}

TEST_F(MenuTest, ClearGameThenReloadStartsAgainAtTheFirstLetter) {
  // Four games with three stars each, which agrees with the total of 12 set next.
  setStars(0, {3, 3, 3, 3});
  set("AllStarCount", 12);
  set("StickerCount", 2);
  launch();
  game->call("MenuHandler", "ClearGame");
  // Compares the whole key list, so any progress key that survives the clearing fails here,
  // including keys added later.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"FirstStart", "OneLoading"}));
  EXPECT_EQ(get("FirstStart"), 1);
  EXPECT_EQ(get("OneLoading"), 1);
  // Only a fresh start shows that the menu copes with the emptied store and falls back to the
  // first letter.
  reload();
  EXPECT_EQ(game->text("currentWord"), "А");
  EXPECT_EQ(game->text("starsText"), "0");
  EXPECT_EQ(game->menu().frontier(), 0);
}

TEST_F(MenuTest, ReturnHomeLeavesTheGamePanelClosedForStarTotalsThatAreMultiplesOfTwelve) {
  struct Case {
    int stars;
    bool catalogueAlone;
  };
  // 0, 12 and 24 leave no remainder when divided by 12, so the catalogue opens alone; 15 leaves 3,
  // and the game panel opens as well. Zero stars count as a multiple.
  for (auto c : {Case{0, true}, Case{12, true}, Case{24, true}, Case{15, false}}) {
    store.DeleteAll();
    set("AllStarCount", c.stars);
    launch();
    game->call("MenuHandler", "ReturnHome");
    EXPECT_EQ(get("GameCatalog"), 1);
    EXPECT_EQ(get("GameCatalogHome"), c.catalogueAlone ? 1 : 0) << c.stars << " stars";
    // The keys are checked before this frame and the panels after it, because the panels follow
    // from the keys.
    game->frame();
    std::vector<std::string> expected{"pnGameLevels"};
    if (!c.catalogueAlone) expected.push_back("pnGame");
    EXPECT_EQ(openPanels(*game), expected) << c.stars << " stars";
  }
}

TEST_F(MenuTest, TheCataloguesCloseButtonForgetsTheCatalogue) {
  set("GameCatalog", 1);
  set("GameCatalogHome", 1);
  launch();
  game->tap("cancelMenu");
  EXPECT_EQ(get("GameCatalog", -1), 0);
  EXPECT_FALSE(game->active("pnGameLevels"));
}

TEST_F(MenuTest, TheBoardLetterSpeaksTheCurrentLetter) {
  // With А passed the menu stands at Б, so a button that always spoke the first letter would fail.
  setStars(0, {3, 3, 3, 3});
  launch();
  game->tap("OpenLearningPath");
  // Opening the panel may make sounds of its own; they are dropped so that the list below holds
  // just the button's.
  game->takeSounds();
  game->tap("boardLetterButton");
  EXPECT_EQ(game->takeClips(), std::vector<std::string>{"Music/Б"});
}

// The road of a level: launcher, game panel, exit control, reloaded menu.
TEST_F(MenuTest, EachGamesExitControlLandsWhereItsHandOverKeySays) {
  struct Case {
    const char* launcher;
    const char* panel;
    const char* exit;
    const char* key;
    int keyAfterExit;
    std::vector<std::string> reopened;
  };
  // A key left at 1 does not always reopen its panel: the path game comes back, while the scratch
  // game keeps its key but none of the listed panels opens. The other two games clear their key on
  // leaving.
  const std::vector<Case> cases = {
      {"PathLauncher", "pathGamePn", "RestartButton", "PathGameLvl", 1, {"pathGamePn"}},
      {"LetterLauncher", "letterGamePn", "ExitButton", "ActiveWordLvlPn", 0, {}},
      {"FindWordLauncher", "findWordPn", "ExitButton", "ActiveFindWordLvlPn", 0, {}},
      {"ScratchLauncher", "scratchLvl", "ExitButton", "ActiveScratchLvlPn", 1, {}},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    set("GameCatalog", 1);
    launch();
    game->tap(std::string("pnGame/") + c.launcher + "/PlayGame");
    ASSERT_TRUE(game->active(c.panel)) << c.panel;
    // If the catalogue key were still 1, the menu would reopen the catalogue after the exit and
    // the empty lists above would not hold.
    EXPECT_EQ(get("GameCatalog"), 0) << "the game cleared the hand-over keys";
    EXPECT_EQ(get(c.key), 1) << c.panel;
    game->tap(std::string(c.panel) + "/" + c.exit);
    // Read after the exit and the menu's start-up, so a key cleared by either of them shows as 0,
    // and a missing one as -1.
    EXPECT_EQ(get(c.key, -1), c.keyAfterExit) << c.panel;
    EXPECT_EQ(game->world.activeSceneIndex(), 0);
    EXPECT_EQ(openPanels(*game), c.reopened) << c.panel;
  }
}

TEST_F(MenuTest, TheFindWordGameSavesItsHandOverKeyAtOnce) {
  set("GameCatalog", 1);
  launch();
  game->tap("pnGame/FindWordLauncher/PlayGame");
  auto& j = store.journal;
  // The journal notes writes as key=value and saves as "save", in order. Finding the save right
  // behind this write shows that nothing else came between them.
  auto written = std::find(j.begin(), j.end(), "ActiveFindWordLvlPn=1");
  ASSERT_NE(written, j.end());
  EXPECT_EQ(*(written + 1), "save");
}

}  // namespace
