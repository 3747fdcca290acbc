// The games of the letter panel as the catalogue gives them, each on the real scene 0: its launcher opens
// its panel with the letter handed over and its task said, a first win books the letter and shows the
// victory after the game's own delay, and a replay keeps the stars and counts no new win.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/HandOverKeys.h"
#include "core/PathGames.h"
#include "menu/support/menu_game.h"

namespace {

TEST(PathGameCatalogue, EveryNameAndKeyBelongsToOneGame) {
  using Field = const char* PathGame::*;
  const std::pair<const char*, Field> fields[] = {
      {"launcher", &PathGame::launcher},   {"panel", &PathGame::panel},
      {"title", &PathGame::title},         {"starPrefix", &PathGame::starPrefix},
      {"letterKey", &PathGame::letterKey}, {"handOverKey", &PathGame::handOverKey},
      {"task", &PathGame::task},           {"reportName", &PathGame::reportName}};
  for (const auto& [name, field] : fields) {
    std::set<std::string> seen;
    for (const PathGame& game : kPathGames)
      if (const char* value = game.*field) {
        EXPECT_TRUE(seen.insert(value).second) << name << " " << value << " twice";
      }
  }
  for (const PathGame& game : kPathGames) {
    EXPECT_EQ(&pathGame(game.id), &game) << game.title << ": the table stands in the order of the ids";
    EXPECT_EQ(pathGameWithPrefix(game.starPrefix), &game);
    EXPECT_EQ(game.reportName != nullptr, game.onPath) << game.title << ": the report shows the path's games";
    EXPECT_GT(game.victoryDelay, 0) << game.title;
    if (game.handOverKey) {
      EXPECT_NE(std::find_if(kHandOverKeys.begin(), kHandOverKeys.end(),
                             [&](const char* key) { return std::string(key) == game.handOverKey; }),
                kHandOverKeys.end())
          << game.handOverKey << ": the menu clears it";
    }
  }
  EXPECT_EQ(kPathOnly.size(), 4u) << "four games open the next letter";
  EXPECT_EQ(pathGameWithPrefix("BalloonGame"), nullptr);
}

class PathGameTest : public MenuTest, public testing::WithParamInterface<PathGameId> {
 protected:
  const PathGame& info() const { return pathGame(GetParam()); }
  std::string stars() const { return std::string(info().starPrefix) + "0"; }
  std::string lettersWon() const { return std::string(info().starPrefix) + "LastLvl"; }
  double booked = -1;
  void openLetterPanel() {
    set("GameCatalog", 1);
    launch();
    ASSERT_TRUE(game->active("pnGame"));
    // A win is booked with the count of levels passed: from then on the victory waits the game's delay.
    store.onWrite = [this](const std::string& write) {
      if (write.rfind("AllLevelsPassed=", 0) == 0) booked = game->world.time().time;
    };
  }
  void TearDown() override {
    store.onWrite = nullptr;
    MenuTest::TearDown();
  }
  void expectVictoryAfterTheGamesDelay() {
    ASSERT_GE(booked, 0) << "the win was booked";
    EXPECT_FALSE(game->active("victoryPn")) << "the last star is seen first";
    game->run(static_cast<float>(booked + info().victoryDelay - 0.05 - game->world.time().time));
    EXPECT_FALSE(game->active("victoryPn"));
    game->run(0.1f);
    EXPECT_TRUE(game->active("victoryPn"));
    EXPECT_EQ(game->text("victoryLearnedLetter"), "А");
  }
};

// What the launcher hands over and says is tested in tests/menu/launcher_test.cpp; here, that the game
// it opens tells a reloaded menu that it is open, by its own key alone.
TEST_P(PathGameTest, ItsLauncherOpensItsPanelAndOnlyItsOwnHandOverKeyIsSet) {
  openLetterPanel();
  for (const PathGame& other : kPathGames)
    if (other.handOverKey) set(other.handOverKey, 1);
  game->tap(std::string("pnGame/") + info().launcher + "/PlayGame");
  game->frame();
  EXPECT_TRUE(game->active(info().panel));
  for (const PathGame& other : kPathGames)
    if (other.handOverKey) {
      EXPECT_EQ(get(other.handOverKey), &other == &info() ? 1 : 0) << other.handOverKey;
    }
}

TEST_P(PathGameTest, AFirstWinBooksTheLetterAndTheVictoryFollowsAfterTheGamesDelay) {
  openLetterPanel();
  int balance = get("AllStarCount");
  winGame(GetParam());
  EXPECT_EQ(get(stars()), 3);
  EXPECT_EQ(get(lettersWon()), 1);
  EXPECT_EQ(get("PassGameCount"), 1);
  EXPECT_EQ(get("AllStarCount"), balance + 3);
  ASSERT_NE(game->menu().victoryGame(), nullptr);
  EXPECT_EQ(game->menu().victoryGame()->id, GetParam());
  game->takeSaid();
  expectVictoryAfterTheGamesDelay();
  std::string congratulation =
      GetParam() == PathGameId::FindWord
          ? "Поздравляем\nВы УСПЕШНО\nСДАЛИ!\n<color='#D605B5'>ЭКЗАМЕН</color>"
          : std::string("Поздравляем!!! \n Вы прошли игру \n<color='#0A870A'>") + info().title + "</color>";
  EXPECT_EQ(game->text("victoryText"), congratulation);
  game->run(0.5f);
  auto said = game->takeSaid();
  std::string victory = std::string("Music/Say/victory_") + info().task;
  EXPECT_NE(std::find(said.begin(), said.end(), victory), said.end()) << victory;
}

TEST_P(PathGameTest, AReplayedLevelKeepsItsThreeStarsAndCountsNoNewWin) {
  set(stars(), 3);
  set(lettersWon(), 1);
  openLetterPanel();
  int balance = get("AllStarCount");
  store.journal.clear();
  winGame(GetParam());
  for (const std::string& write : store.journal)
    if (write.rfind(stars() + "=", 0) == 0) {
      EXPECT_EQ(write, stars() + "=3") << "stars are only ever raised";
    }
  EXPECT_EQ(get(stars()), 3);
  EXPECT_EQ(get(lettersWon()), 1);
  EXPECT_EQ(get("PassGameCount"), 0) << "the letter was passed in this game before";
  EXPECT_EQ(get("AllStarCount"), balance + 3) << "a replay pays its stars";
  expectVictoryAfterTheGamesDelay();
}

// The game reads a damaged count as the menu does: more than three stars is a letter won.
TEST_P(PathGameTest, ACountAboveThreeIsALetterWonAndIsLeftAsItIs) {
  set(stars(), 99);
  openLetterPanel();
  winGame(GetParam());
  EXPECT_EQ(get("PassGameCount"), 0);
  EXPECT_EQ(get(stars()), 99);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PathGameTest,
                         testing::Values(PathGameId::Path, PathGameId::FindLetter, PathGameId::FindWord,
                                         PathGameId::Scratch, PathGameId::Trace),
                         [](const testing::TestParamInfo<PathGameId>& info) {
                           return std::string(pathGame(info.param).starPrefix);
                         });

}  // namespace
