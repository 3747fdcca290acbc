// The Back key on the menu's screens: it closes the topmost panel, from the main menu it opens the exit
// panel, and it never loads the scene anew.
#include <gtest/gtest.h>

#include "menu/support/menu_game.h"

namespace {

class BackKeyTest : public MenuTest {
 protected:
  void back() {
    game->world.pressBackKey();
    game->frame();
  }
  // A mark that a new load of the scene would not carry.
  void mark() { game->object("MainMenu").tag = "loaded once"; }
  bool reloaded() { return game->object("MainMenu").tag != "loaded once"; }
  bool covers(const std::string& panel, const std::string& what) {
    for (auto* hit = game->world.input().raycast(game->object(what).worldCenter()); hit; hit = hit->parent())
      if (hit == &game->object(panel)) return true;
    return false;
  }
  // Each Back of the list closes the panels named, in order; the scene stays the one loaded.
  void backCloses(const std::vector<std::string>& panels) {
    mark();
    for (const auto& panel : panels) {
      SCOPED_TRACE(panel);
      ASSERT_TRUE(game->active(panel));
      back();
      EXPECT_FALSE(game->active(panel));
      EXPECT_FALSE(game->active("Pn_Exit"));
    }
    EXPECT_FALSE(reloaded());
  }
};

TEST_F(BackKeyTest, OnTheMainMenuBackOpensTheExitPanelAboveItAndClosesItAgain) {
  launch();
  mark();
  back();
  EXPECT_TRUE(game->active("Pn_Exit"));
  EXPECT_TRUE(game->active("Pn_Games"));
  EXPECT_TRUE(covers("Pn_Exit", "OpenAlphabet"));
  back();
  EXPECT_FALSE(game->active("Pn_Exit"));
  EXPECT_TRUE(game->active("MainMenu"));
  EXPECT_FALSE(reloaded());
}

// Back leads to the screen the child came from: the letter panel opened from the menu goes back to the
// menu, opened from the catalogue back to the catalogue.
TEST_F(BackKeyTest, TheLetterPanelGoesBackWhereItWasOpenedFrom) {
  launch();
  game->tap("OpenLearningPath");
  EXPECT_FALSE(game->active("pnGameLevels")) << "the catalogue is not opened under it";
  backCloses({"pnGame"});
  EXPECT_TRUE(game->active("MainMenu"));
  game->tap("OpenLearningPath");
  game->tap("pnGameCatalogue");
  EXPECT_FALSE(game->active("pnGame"));
  game->tap("LevelBlock0");
  backCloses({"pnGame", "pnGameLevels"});
  back();
  EXPECT_TRUE(game->active("Pn_Exit"));
}

// The sticker board opened from the menu goes back to the menu, from the catalogue to the catalogue, and
// from a reward's card to the screen the reward came over.
TEST_F(BackKeyTest, TheStickerBoardGoesBackWhereItWasOpenedFrom) {
  contentRoot = BUKVA_FIXTURES "/collection";  // a collection to earn a sticker of
  launch();
  game->tap("OpenStickers");
  backCloses({"pnStickers"});
  EXPECT_FALSE(game->active("pnGameLevels"));
  game->tap("OpenLearningPath");
  game->tap("pnGameCatalogue");
  game->tap("CatalogueStickers");
  backCloses({"pnStickers"});
  EXPECT_TRUE(game->active("pnGameLevels"));
  set("PassGameCount", 4);
  launch();
  ASSERT_TRUE(game->active("pnNewStickers"));
  game->tap("NewStickersGo");
  backCloses({"pnStickers"});
  EXPECT_FALSE(game->active("pnGameLevels"));
  EXPECT_TRUE(game->active("MainMenu"));
}

TEST_F(BackKeyTest, TheKidGamesPanelAndTheStarNoteClose) {
  for (int stars : {12, 2}) {
    SCOPED_TRACE(stars);
    set("AllStarCount", stars);
    launch();
    game->tap("OpenKidGames");
    backCloses({stars >= 6 ? "kidsGamesPn" : "starInfo"});
  }
}

TEST_F(BackKeyTest, OnTheAlphabetBackOpensTheExitPanelAndLeavesTheScreenOpen) {
  launch();
  game->tap("OpenAlphabet");
  game->run(3);
  mark();
  back();
  EXPECT_TRUE(game->active("Pn_Exit"));
  back();
  EXPECT_FALSE(game->active("Pn_Exit"));
  EXPECT_TRUE(game->active("Pn_Start"));
  EXPECT_FALSE(reloaded());
}

}  // namespace
