// A won level: bookkeeping, the victory panel and its fireworks, the sticker reward at the next menu start.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/animator.h"
#include "engine/particles.h"
#include "games/support/word_games.h"
#include "menu/support/menu_game.h"

namespace {

TEST_F(MenuTest, AFirstWinIsBookedAndARepeatedWinOnlyAddsStars) {
  set("PathGameLastLvl", 3);
  set("AllStarCount", 30);
  launch();
  // Level 3 is also the stored last level, so this win moves PathGameLastLvl on to 4. The stars go
  // from 30 to 33.
  game->call("MenuHandler", "VictoryPn", {2.0, "Г", "PathGame", "Дорожка", 3, false});
  EXPECT_EQ(get("PassGameCount"), 1);
  EXPECT_EQ(get("AllStarCount"), 33);
  EXPECT_EQ(get("AllLevelsPassed"), 1);
  EXPECT_EQ(get("PathGameLastLvl"), 4);

  // With the last argument true, PassGameCount stays at 1, while the stars (33 + 3 = 36) and
  // AllLevelsPassed still rise. Level 1 lies behind the stored 4, and the stored level must not
  // fall back to it.
  game->call("MenuHandler", "VictoryPn", {2.0, "Б", "PathGame", "Дорожка", 1, true});
  EXPECT_EQ(get("PassGameCount"), 1);
  EXPECT_EQ(get("AllStarCount"), 36);
  EXPECT_EQ(get("AllLevelsPassed"), 2);
  EXPECT_EQ(get("PathGameLastLvl"), 4);
}

TEST_F(MenuTest, TheVictoryTextNamesTheGameOrTheExam) {
  launch();
  // For FindWordGame the text speaks of the exam, and the title passed in does not appear. The
  // PathGame call below puts its title into the text instead.
  game->call("MenuHandler", "VictoryPn", {0.0, "Б", "FindWordGame", "Найди слова", 1, false});
  EXPECT_EQ(game->text("victoryText"), "Поздравляем\nВы УСПЕШНО\nСДАЛИ!\n<color='#D605B5'>ЭКЗАМЕН</color>");
  EXPECT_EQ(game->text("victoryLearnedLetter"), "Б");
  game->call("MenuHandler", "VictoryPn", {0.0, "Б", "PathGame", "Дорожка", 1, false});
  EXPECT_EQ(game->text("victoryText"), "Поздравляем!!! \n Вы прошли игру \n<color='#0A870A'>Дорожка</color>");
}

// Every game keeps its three stars at the top of its panel: a firework, its burst included, stays clear
// of them, and the card with the congratulation is drawn over the fireworks.
TEST_F(MenuTest, TheFireworksNeverCoverTheStarsOrTheCongratulation) {
  set("GameCatalog", 1);
  launch();
  for (const PathGame& g : kPathGames) {  // the game beside the path has its stars too
    const std::string panel = g.panel;
    SCOPED_TRACE(panel);
    reload();
    game->tap(std::string("pnGame/") + g.launcher + "/PlayGame");
    // The star rectangles are read once, before the win, and every later frame is held against
    // them.
    std::vector<engine::WorldRect> stars;
    for (const char* star : {"Star1", "Star2", "Star3"})
      stars.push_back(game->object(panel + "/" + star).worldRect());
    game->call("MenuHandler", "VictoryPn", {0.0, "А", "ItemLetterGame", "Найди букву", 0, true});
    auto& card = game->object("VictoryCard");
    // The loop steps frame by frame because the particles move: an overlap that lasts a single
    // frame has to be caught too.
    for (int frame = 0; frame < 450; ++frame) {
      game->frame();
      for (auto& firework : game->menu().fireworks) {
        auto& object = firework->gameObject();
        // Siblings are drawn in index order, so a lower index puts the firework beneath the card.
        ASSERT_LT(object.siblingIndex(), card.siblingIndex()) << object.name << " under the card";
        engine::Vec2 at = object.worldCenter();
        engine::WorldRect icon = object.worldRect();
        for (auto& star : stars) {
          // Two upright rectangles are apart when their centres differ on at least one axis by
          // more than half the sum of their sizes there. With widths of 40 and 60, a horizontal
          // gap above 50 is enough, whatever the vertical one is.
          engine::Vec2 gap = star.center - icon.center;
          EXPECT_TRUE(std::abs(gap.x) > (star.size.x + icon.size.x) / 2 ||
                      std::abs(gap.y) > (star.size.y + icon.size.y) / 2)
              << object.name;
          // A particle's position is relative to its firework, so the firework's centre is added
          // before it is compared with a star.
          for (auto& p : object.GetComponent<engine::ParticleSystem>()->particles())
            ASSERT_FALSE(star.contains(at + p.position)) << object.name << " at frame " << frame;
        }
      }
    }
  }
}

// When the panel appears and when each firework's "Play" flag goes on and off, in seconds after the call.
struct FireworkTimes {
  std::optional<double> panel;
  std::vector<double> on, off;
  std::optional<double> end;
};

// Steps the game until the routine FireworkAnimation has ended, noting each change on the way. The
// routine must already be running when this is called, or the first frame is taken for its end.
FireworkTimes watchFireworks(MenuRun& game) {
  FireworkTimes times;
  auto& menu = game.menu();
  std::vector<bool> playing(menu.fireworks.size(), false);
  double start = game.world.time().time;
  // Times are rounded to hundredths so that tests can compare them exactly: 2.1499 becomes 215 /
  // 100, the same double as the literal 2.15.
  auto rounded = [&] { return std::round((game.world.time().time - start) * 100) / 100; };
  // The limit of 8 seconds keeps a routine that never ends from hanging the test. The end then
  // stays empty and the caller's comparison fails.
  while (!times.end && rounded() < 8) {
    game.frame();
    if (!times.panel && game.active("victoryPn")) times.panel = rounded();
    for (size_t i = 0; i < playing.size(); ++i) {
      bool now = menu.fireworks[i]->GetBool("Play");
      // Only changes are recorded, all fireworks into the same two lists. The lists are therefore
      // in order of time and do not tell which firework changed.
      if (now != playing[i]) (now ? times.on : times.off).push_back(rounded());
      playing[i] = now;
    }
    if (!menu.IsRoutineRunning("FireworkAnimation")) times.end = rounded();
  }
  return times;
}

TEST_F(MenuTest, TheFireworksFollowTheirTimings) {
  launch();
  ASSERT_EQ(game->menu().fireworks.size(), 3u);
  game->call("MenuHandler", "VictoryPn", {2.0, "А", "PathGame", "Дорожка", 0, false});
  EXPECT_FALSE(game->active("victoryPn"));
  auto times = watchFireworks(*game);
  EXPECT_EQ(times.panel, 2.0);
  // The fireworks start 0.15 s apart, the first together with the panel. They stop 0.1 s apart,
  // and the routine ends 0.1 s after the last stop.
  EXPECT_EQ(times.on, (std::vector<double>{2.0, 2.15, 2.3}));
  EXPECT_EQ(times.off, (std::vector<double>{5.45, 5.55, 5.65}));
  EXPECT_EQ(times.end, 5.75);
  EXPECT_TRUE(game->active("victoryPn")) << "the routine never closes the panel";
}

TEST_F(MenuTest, TheSlideShowsFireworksBookNothing) {
  launch();
  game->call("MenuHandler", "StartFireworkAnimationSlideShow", {0.5});
  auto times = watchFireworks(*game);
  EXPECT_EQ(times.panel, 0.5);
  // The end comes 3.75 s after the panel, just as after a real win (5.75 - 2.0).
  EXPECT_EQ(times.end, 4.25);
  // Asking whether the key exists also catches a booking that stored zero.
  EXPECT_FALSE(has("AllStarCount"));
  EXPECT_EQ(game->text("victoryText"), "");
}

TEST_F(MenuTest, TheVictoryPanelLocksTheGamesButtons) {
  set("GameCatalog", 1);
  launch();
  winGame(PathGameId::FindLetter);
  const char* buttons[] = {"letterGamePn/MainLetterButton", "letterGamePn/LvlImageButton",
                           "letterGamePn/ExitButton", "letterGamePn/HomeButton"};
  // Between the win and the panel the buttons still answer; the lock comes with the panel.
  for (auto* button : buttons) EXPECT_TRUE(game->interactable(button)) << button;
  game->run(2);
  EXPECT_TRUE(game->active("victoryPn"));
  for (auto* button : buttons) EXPECT_FALSE(game->interactable(button)) << button;
}

TEST_F(MenuTest, EachRightCardRaisesTheStarsAndARepeatedWinIsKnown) {
  set("GameCatalog", 1);
  launch();
  game->tap("pnGame/FindWordLauncher/PlayGame");
  for (int stars = 1; stars <= 3; ++stars) {
    // The next right card can only be looked up once the cards are ready, so each round waits for
    // them first.
    ASSERT_TRUE(waitForCards(*game));
    game->tap("findWordPn/Cards/" + rightCard(*game)->name);
    EXPECT_EQ(get("FindWordGame0"), stars);
  }
  EXPECT_EQ(get("PassGameCount"), 1);
  game->run(2.5f);
  game->tap("VictoryHome");
  game->tap("OpenLearningPath");
  winGame(PathGameId::FindWord);
  EXPECT_EQ(get("PassGameCount"), 1) << "the letter was already passed in this game";
  // Both wins give three stars, 3 + 3 = 6, while the level's own count stays at 3.
  EXPECT_EQ(get("AllStarCount"), 6);
  EXPECT_EQ(get("FindWordGame0"), 3);
}

TEST_F(MenuTest, FourFirstWinsEarnAStickerRewardAtTheReturnHome) {
  set("LAST_OPEN_STICKER", 3);
  set("STICKER_OPEN0", 0);
  set("PlacedStickers", 2);
  set("GameCatalog", 1);
  launch();
  for (const PathGame& g : kPathOnly) {
    winGame(g.id);
    game->run(4.5f);
    // Drops the sounds played so far, so that the clips checked after the loop come from the last
    // return home alone.
    game->takeSounds();
    game->tap("VictoryHome");
    // The loop variable is a reference into kPathOnly, so its address tells the last game. Four
    // games of three stars make twelve, and only then does the return home leave pnGame closed.
    bool twelveStars = &g == &kPathOnly.back();
    EXPECT_EQ(game->active("pnGame"), !twelveStars) << "after " << g.launcher;
  }
  game->frame();
  EXPECT_EQ(game->takeClips(), std::vector<std::string>{"Music/Sfx/jingle"});
  // One sticker a reward, after those opened before.
  EXPECT_TRUE(has("STICKER_OPEN3"));
  EXPECT_FALSE(has("STICKER_OPEN4"));
  EXPECT_EQ(get("LAST_OPEN_STICKER"), 4);
  // The four first wins are spent on the reward. The default of -1 tells a stored 0 from a missing
  // key.
  EXPECT_EQ(get("PassGameCount", -1), 0);
  EXPECT_EQ(get("StickerCount"), 1);
  game->run(4);  // the new letter first; the fixtures hold no fourth sticker to fly in
  // The text matches the 2 set for PlacedStickers above and the StickerCount of 1.
  EXPECT_EQ(game->text("stickerCountTxt"), "2/1");
  // Twelve stars: the catalogue alone, with the new letter's confetti.
  EXPECT_TRUE(game->active("pnGameLevels"));
  EXPECT_FALSE(game->active("pnGame"));
  EXPECT_EQ(game->text("currentWord"), "Б");
  EXPECT_TRUE(has("LetterБ"));
}

}  // namespace
