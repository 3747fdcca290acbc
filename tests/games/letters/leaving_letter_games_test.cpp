// Leaving the two letter games and coming back: the Back key goes to the letter's game panel without a
// reload and keeps the stars, every activation starts a clean game, and no way out loses a victory.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/ui/image.h"
#include "games/letters/ItemLetterBoard.h"
#include "games/letters/LetterBoard.h"
#include "games/support/letter_field.h"
#include "games/support/path_board.h"
#include "menu/support/menu_game.h"

namespace {

// What the tests need to know of one of the two games.
struct LetterGame {
  bool path;  // the letter path game, or find the letter
  const char* launcher;
  const char* panel;
  const char* exit;  // the exit control of the panel
  const char* starPrefix;
};
// Launcher, panel and star prefix come from the game's PathGame entry, so only the exit control is
// named by hand.
LetterGame letterGame(PathGameId id, const char* exit) {
  const PathGame& g = pathGame(id);
  return {id == PathGameId::Path, g.launcher, g.panel, exit, g.starPrefix};
}
const LetterGame kPath = letterGame(PathGameId::Path, "RestartButton");
const LetterGame kFind = letterGame(PathGameId::FindLetter, "ExitButton");
// Copies the two above, so it has to stand below them: constants in one file are set up in order.
const LetterGame kBoth[] = {kPath, kFind};

// One set of helpers serves both games, with g.path picking the board. open() starts from an empty
// store with А passed and ends inside the game; back() and play() then leave and return without a
// new launch, so whatever the game failed to clear would still be there. winRound() adds no wait
// of its own, so the next deal or the victory is still pending when it returns.
class LeavingLetterGamesTest : public MenuTest {
 protected:
  // The learning path at letter Б (А is passed), the game opened from its button.
  void open(const LetterGame& g) {
    store.DeleteAll();
    setStars(0, {3, 3, 3, 3});
    set("GameCatalog", 1);
    launch();
    game->tap("pnNewLetter");  // Б has just opened
    play(g);
  }
  // Starts from the letter's game panel. The default wait lets the opening pass; a test that wants
  // to see the board as it first appears passes a short one.
  void play(const LetterGame& g, float wait = 1.5f) {
    ASSERT_TRUE(game->active("pnGame"));
    game->tap(std::string("pnGame/") + g.launcher + "/PlayGame");
    ASSERT_TRUE(game->active(g.panel));
    game->run(wait);
  }

  void winRound(const LetterGame& g) {
    if (g.path)
      for (LetterTile* t : currentPath(*LetterBoard::Instance)) game->tap(t->gameObject());
    else
      for (Letter* t : targets(*ItemLetterBoard::Instance)) game->tap(t->gameObject());
  }
  void back() {
    game->world.pressBackKey();
    game->frame();
  }
  int starsLit(const LetterGame& g) const {
    int lit = 0;
    for (int i = 1; i <= 3; ++i)
      lit +=
          game->object(std::string(g.panel) + "/Star" + std::to_string(i))
              .GetComponent<engine::Image>()
              ->color == (g.path ? LetterBoard::Instance->starColor : ItemLetterBoard::Instance->starColor);
    return lit;
  }
  // The letters of the board, tile by tile.
  std::vector<std::string> letters(const LetterGame& g) const {
    std::vector<std::string> out;
    if (g.path)
      for (auto& t : LetterBoard::Instance->letterTiles) out.push_back(t->letterText->text);
    else
      for (auto& t : ItemLetterBoard::Instance->letters) out.push_back(t->letterText->text);
    return out;
  }

  // A fresh game: nothing marked, no star, a full deal, and no deal left pending from before.
  void expectClean(const LetterGame& g) {
    EXPECT_EQ(starsLit(g), 0);
    if (g.path) {
      auto& board = *LetterBoard::Instance;
      EXPECT_FALSE(board.GameEnd);
      EXPECT_FALSE(board.CanDrag());
      // A pitch left changed by the earlier game would still be heard in this one.
      EXPECT_FLOAT_EQ(board.audioSource->pitch(), 1);
      EXPECT_EQ(game->text("pathGamePn/SelectedLetters"), "");
      for (auto& t : board.letterTiles) EXPECT_FALSE(t->Selected);
      EXPECT_FALSE(currentPath(board).empty());
      for (auto& t : board.letterTiles) EXPECT_EQ(t->CorrectLetter, t->Letter == u'Б');
    } else {
      auto& board = *ItemLetterBoard::Instance;
      EXPECT_EQ(game->text("letterGamePn/answerText"), "---");
      for (auto& t : board.letters) {
        EXPECT_FALSE(t->Selected());
        EXPECT_FALSE(t->Founded);
        EXPECT_EQ(t->backgroundImage->color, engine::Color::white());
      }
      EXPECT_EQ(targets(board).size(), 3u);
    }
    auto dealt = letters(g);
    // A completed round deals again after about a second, so 1.5 s would bring out a deal still
    // pending from the game that was left, and the letters would change.
    game->run(1.5f);
    EXPECT_EQ(letters(g), dealt) << "no deal of the game that was left";
  }
};

TEST_F(LeavingLetterGamesTest, BackLeavesForTheLettersGamePanelWithItsStars) {
  for (const LetterGame& g : kBoth) {
    SCOPED_TRACE(g.panel);
    open(g);
    // The Ref turns false when the menu it points to is destroyed, which is how a scene reload
    // shows.
    engine::Ref<MenuHandler> menu = &game->menu();
    winRound(g);
    game->run(1.05f);
    back();
    EXPECT_FALSE(game->active(g.panel));
    EXPECT_TRUE(game->active("pnGame"));
    EXPECT_TRUE(menu) << "no reload";
    EXPECT_EQ(game->text("currentWord"), "Б");
    EXPECT_EQ(get(std::string(g.starPrefix) + "1"), 1) << "the star earned stays";
    EXPECT_EQ(game->text("starsText"), std::to_string(get("AllStarCount"))) << "the star balance";
    EXPECT_EQ(get("PassGameCount"), 0);
  }
}

TEST_F(LeavingLetterGamesTest, EveryActivationStartsACleanGame) {
  const std::vector<std::pair<const char*, std::function<void(const LetterGame&)>>> moments = {
      {"in the middle of a round",
       [&](const LetterGame& g) {
         if (g.path) {
           auto path = currentPath(*LetterBoard::Instance);
           // The finger goes down and drags but is not lifted, so the game is left in the middle
           // of a drag.
           game->world.input().pointerDown(path[0]->gameObject().worldCenter());
           game->world.input().pointerMove(path[1]->gameObject().worldCenter());
           game->frame();
         } else {
           game->tap(targets(*ItemLetterBoard::Instance)[0]->gameObject());
         }
       }},
      {"during a wrong flash",
       [&](const LetterGame& g) {
         if (g.path) {
           // Returns after the first wrong tile; one flash is enough.
           for (auto& t : LetterBoard::Instance->letterTiles)
             if (!t->CorrectLetter) return game->tap(t->gameObject());
         } else {
           game->tap(others(*ItemLetterBoard::Instance)[0]->gameObject());
         }
       }},
      {"right after a round, before the next deal", [&](const LetterGame& g) { winRound(g); }},
      {"after two stars",
       [&](const LetterGame& g) {
         winRound(g);
         game->run(1.05f);
         winRound(g);
         game->run(1.05f);
       }},
  };
  for (const LetterGame& g : kBoth)
    for (auto& [moment, act] : moments) {
      SCOPED_TRACE(std::string(g.panel) + ", left " + moment);
      open(g);
      act(g);
      back();
      // Lifts the finger the drag left down, or it would reach into the new game.
      game->world.input().pointerUp({0, 0});
      // Only 0.01 s, so that leftovers are seen before the new game could cover them up.
      play(g, 0.01f);
      expectClean(g);
    }
}

TEST_F(LeavingLetterGamesTest, NoWayOutBetweenTheThirdStarAndTheVictoryLosesIt) {
  for (const LetterGame& g : kBoth)
    for (std::string way : {"back", "HomeButton", g.exit}) {
      SCOPED_TRACE(std::string(g.panel) + " by " + way);
      open(g);
      engine::Ref<MenuHandler> menu = &game->menu();
      for (int round = 0; round < 3; ++round) {
        // The clock is run on between rounds only, so it stands right at the third star when the
        // loop ends.
        if (round > 0) game->run(1.05f);
        winRound(g);
      }
      // Half a second is too early for the victory to come by itself, so the way out has to bring
      // it.
      game->run(0.5f);
      EXPECT_FALSE(game->active("victoryPn"));
      if (way == "back")
        back();
      else
        game->tap(std::string(g.panel) + "/" + way);
      game->frame();
      EXPECT_TRUE(game->active("victoryPn"));
      EXPECT_TRUE(menu) << "no reload";
      EXPECT_EQ(game->text("victoryLearnedLetter"), "Б");
      // The store began without this count, so 3 is one star for each round; booking both on the
      // way out and at the usual time would give more.
      EXPECT_EQ(get("AllStarCount"), 3) << "booked once";
      // Long enough for the usual victory to come as well, had leaving not replaced it.
      game->run(2);
      game->tap("VictoryHome");
      EXPECT_FALSE(menu) << "the victory's button goes home";
      EXPECT_TRUE(game->active("pnGame"));
      EXPECT_EQ(get("PassGameCount"), 1);
    }
}

TEST_F(LeavingLetterGamesTest, AWinAfterAPassedLetterWasLeftCountsAsNew) {
  for (const LetterGame& g : kBoth) {
    SCOPED_TRACE(g.panel);
    open(g);
    back();
    // Level 0 is А, already passed. Playing it in between must not leave its passed state behind
    // for Б at level 1.
    game->call("MenuHandler", "SetCurrentLevel", {0});
    play(g);
    winRound(g);
    back();
    game->call("MenuHandler", "SetCurrentLevel", {1});
    play(g);
    for (int round = 0; round < 3; ++round) {
      if (round > 0) game->run(1.05f);
      winRound(g);
    }
    EXPECT_EQ(get("PassGameCount"), 1) << "Б was not passed in this game before";
    // Level 1 was won, so the stored level moves on to 2.
    EXPECT_EQ(get(std::string(g.starPrefix) + "LastLvl"), 2);
  }
}

TEST_F(LeavingLetterGamesTest, ThePathGamesExitPlaysTheLetterAgainFromTheStart) {
  open(kPath);
  winRound(kPath);
  game->run(1.05f);
  game->tap("pathGamePn/RestartButton");
  EXPECT_TRUE(game->active("pathGamePn"));
  EXPECT_FALSE(game->active("pnGame"));
  EXPECT_EQ(game->text("pathGamePn/MainLetter"), "Б");
  expectClean(kPath);
  // The board is cleared, but the star already earned stays in the store.
  EXPECT_EQ(get("PathGame1"), 1);
}

}  // namespace
