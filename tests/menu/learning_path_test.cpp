// The learning path: frontier, current letter, the game panel's texts and buttons, browsing, the kid-game
// price.
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "menu/support/menu_game.h"

namespace {

// The menu colours the board letter by its kind. The tests below compare А with the first value
// and В with the second.
const engine::Color kVowel{1, 0.0441f, 0.3012f, 1};
const engine::Color kConsonant{0.02f, 0.61f, 0.77f, 1};

TEST_F(MenuTest, AnEmptyStoreShowsTheFirstLetterWithFourGamesToGo) {
  launch();
  EXPECT_EQ(game->text("starsText"), "0");
  EXPECT_EQ(game->text("progress"), "");
  EXPECT_FALSE(game->active("MainMenuProgress"));
  EXPECT_EQ(game->text("currentWord"), "А");
  EXPECT_EQ(game->color("currentWord"), kVowel);
  // The caption carries the current letter in brackets, so it has to change whenever the board
  // letter does.
  EXPECT_EQ(game->text("currentWord2"), "ОБУЧЕНИЕ (А)");
  // Both arrows are dead at this point: nothing lies before А, and Б stays closed until the four
  // games at А have three stars each.
  EXPECT_FALSE(game->interactable("_nextLevelButton"));
  EXPECT_FALSE(game->interactable("_prefLevelButton"));
  EXPECT_EQ(game->text("wordProgressTxt"), "осталось пройти 4 игры, чтобы открыть букву \"Б\"");
  // The test stores no stars, so these four records exist only because the start made them for the
  // first letter.
  for (auto& prefix : kStarPrefixes) EXPECT_TRUE(has(prefix + "0")) << "the star record of " << prefix;
}

// Two counts with different thresholds meet here. The last game's two stars leave it among the
// games to go, so one remains and the frontier stays at 0. Any star at all makes a level passed,
// so the progress line says 4.
TEST_F(MenuTest, ThreeGamesPassedAndOneAtTwoStarsKeepTheFrontier) {
  setStars(0, {3, 3, 3, 2});
  launch();
  EXPECT_EQ(game->menu().frontier(), 0);
  EXPECT_EQ(game->text("currentWord"), "А");
  EXPECT_EQ(game->text("wordProgressTxt"), "осталось пройти 1 игру, чтобы открыть букву \"Б\"");
  EXPECT_EQ(game->text("progress"), "ПРОЙДЕНО 4 ИЗ 132");
}

// The games left are the games still short of three stars, whatever stars they already have.
TEST_F(MenuTest, TheGamesLeftAreTheGamesWithFewerThanThreeStars) {
  // Stars go to the four games at Б, with А complete, so the frontier is 1 and the line names В,
  // the letter Б would open. For {3, 2, 1, 0} only the first game is done: the ones at 2, 1 and 0
  // stars all count, which gives 3 games.
  struct Case {
    std::vector<int> stars;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{0, 0, 0, 0}, "осталось пройти 4 игры, чтобы открыть букву \"В\""},
      {{2, 2, 2, 2}, "осталось пройти 4 игры, чтобы открыть букву \"В\""},
      {{3, 2, 1, 0}, "осталось пройти 3 игры, чтобы открыть букву \"В\""},
      {{3, 3, 1, 0}, "осталось пройти 2 игры, чтобы открыть букву \"В\""},
      {{3, 0, 3, 3}, "осталось пройти 1 игру, чтобы открыть букву \"В\""},
  };
  for (auto& c : cases) {
    // The cases share one store, so stars left from the case before would move the frontier or the
    // count.
    store.DeleteAll();
    setStars(0, {3, 3, 3, 3});
    setStars(1, c.stars);
    launch();
    ASSERT_EQ(game->menu().frontier(), 1);
    EXPECT_EQ(game->text("wordProgressTxt"), c.line);
  }
}

// The game panel and the kid games show one star figure: the balance that the kid games spend. A sum of
// the stored stars said 184 where the balance said 183: it counted the star of a game not yet won.
TEST_F(MenuTest, TheGamePanelShowsTheStarBalanceOfTheKidGames) {
  // Fifteen full letters hold 15 * 12 = 180 stars and the sixteenth adds 3 + 1, so the records sum
  // to 184. The stored balance is set one lower, which makes the two sources tell apart on screen.
  for (int letter = 0; letter < 15; ++letter) setStars(letter, {3, 3, 3, 3});
  setStars(15, {3, 1, 0, 0});
  set("AllStarCount", 183);
  launch();
  EXPECT_EQ(game->text("starsText"), "183");
  game->tap("OpenKidGames");
  EXPECT_EQ(game->text("allStarCount"), "183");
  set("AllStarCount", 186);  // a game won meanwhile
  // The balance was changed behind the menu's back, so the new figure shows that opening the
  // letter panel reads the store again.
  game->call("MenuHandler", "ShowLetterPanel", {15});
  EXPECT_EQ(game->text("starsText"), "186");
}

TEST_F(MenuTest, TwoLettersPassedOpenTheThirdAndBrowsingBackShowsThemPassed) {
  setStars(0, {3, 3, 3, 3});
  setStars(1, {3, 3, 3, 3});
  // These stored values point at other places than the start should choose. The frontier has to
  // come from the stars, and the board has to open at it although the stored current letter is А.
  for (auto& prefix : kStarPrefixes) set(prefix + "LastLvl", 2);
  set("CurrentLevel", 0);
  launch();
  EXPECT_EQ(game->menu().frontier(), 2);
  EXPECT_EQ(game->text("currentWord"), "В");
  EXPECT_EQ(game->color("currentWord"), kConsonant);
  EXPECT_EQ(game->text("currentWord2"), "ОБУЧЕНИЕ (В)");
  EXPECT_EQ(get("FirstLetterPassed"), 1);
  EXPECT_TRUE(game->interactable("_prefLevelButton"));
  EXPECT_FALSE(game->interactable("_nextLevelButton"));
  for (auto* launcher : {"PathLauncher", "LetterLauncher", "FindWordLauncher", "ScratchLauncher"})
    EXPECT_FALSE(game->object(std::string(launcher) + "/PassGameImage").activeSelf()) << launcher;

  game->tap("OpenLearningPath");
  // Two steps back from В pass Б and end at А. Browsing stores the letter it reaches, so
  // CurrentLevel becomes 0 while the frontier stays at 2.
  game->tap("_prefLevelButton");
  game->tap("_prefLevelButton");
  EXPECT_EQ(game->text("currentWord"), "А");
  EXPECT_EQ(game->text("wordProgressTxt"), "Все игры пройдены!");
  EXPECT_EQ(get("CurrentLevel"), 0);
  for (auto* launcher : {"PathLauncher", "LetterLauncher", "FindWordLauncher", "ScratchLauncher"}) {
    EXPECT_TRUE(game->object(std::string(launcher) + "/PassGameImage").activeSelf()) << launcher;
    EXPECT_EQ(game->text(std::string(launcher) + "/lastOpenLetter"), "А");
  }
  // CurrentLevel is 0 in the store at this moment, so a start that trusted it would show А.
  reload();
  EXPECT_EQ(game->text("currentWord"), "В") << "a new start goes back to the frontier";
}

// With А passed the frontier is Б, so there are just two open letters to walk between. The
// neighbour's letter is set even when its arrow is dead: at Б the right text is В although the
// next button can't be pressed.
TEST_F(MenuTest, ThePreviousAndNextButtonsWalkTheOpenLettersAndSpeakThem) {
  setStars(0, {3, 3, 3, 3});
  launch();
  game->tap("OpenLearningPath");
  EXPECT_EQ(game->text("leftText"), "А");
  EXPECT_EQ(game->text("rightText"), "В");
  // Empties the record of the start and of the panel's opening, so that the clips compared at the
  // end come from the two arrow taps alone.
  game->takeSounds();

  game->tap("_prefLevelButton");
  EXPECT_EQ(game->text("currentWord"), "А");
  // After a step back by the arrow the left text still holds А, whereas choosing А through
  // SetCurrentLevel, as in the next test, leaves it empty.
  EXPECT_EQ(game->text("leftText"), "А");
  EXPECT_EQ(game->text("rightText"), "Б");
  EXPECT_TRUE(game->interactable("_nextLevelButton"));
  EXPECT_FALSE(game->interactable("_prefLevelButton"));

  game->tap("_nextLevelButton");
  EXPECT_EQ(game->text("currentWord"), "Б");
  EXPECT_EQ(game->text("leftText"), "А");
  EXPECT_EQ(game->text("rightText"), "В");
  EXPECT_FALSE(game->interactable("_nextLevelButton"));
  EXPECT_EQ(game->takeClips(), (std::vector<std::string>{"Music/А", "Music/Б"}));
}

TEST_F(MenuTest, ChoosingALetterFromTheCatalogueMakesItCurrent) {
  setStars(0, {3, 3, 3, 3});
  setStars(1, {3, 3, 3, 3});
  launch();
  game->takeSounds();
  game->call("MenuHandler", "SetCurrentLevel", {0});
  EXPECT_EQ(game->text("currentWord"), "А");
  EXPECT_EQ(game->text("leftText"), "");
  EXPECT_EQ(game->text("rightText"), "Б");
  EXPECT_EQ(game->takeClips(), std::vector<std::string>{"Music/А"});
  // The indices run from 0 to 32, so 40 is no letter, and the call must leave the board as it was.
  game->call("MenuHandler", "SetCurrentLevel", {40});
  EXPECT_EQ(game->text("currentWord"), "А") << "a letter outside the alphabet changes nothing";
}

TEST_F(MenuTest, ThePlayButtonsOpenTheirGamesAtTheLetterShown) {
  setStars(0, {3, 3, 3, 3});
  launch();
  game->tap("OpenLearningPath");
  game->tap("_prefLevelButton");
  game->tap("pnGame/LetterLauncher/PlayGame");
  // The default of -1 tells a missing key from letter 0, which is the value expected here.
  EXPECT_EQ(get("ItemLetterGameLvl", -1), 0);
  EXPECT_EQ(game->text("letterGamePn/letterTxt"), "А");
}

TEST_F(MenuTest, TheSummaryCountsLettersAndLevels) {
  struct Case {
    int passed;
    std::string summary;
  };
  // Letters are the passed levels divided by four and rounded down: 66 / 4 gives 16, and so does
  // 67 / 4. The percentage is rounded to the nearest: 67 of 132 is 50.8 and shows as 51, 1 of 132
  // is 0.8 and shows as 1.
  const std::vector<Case> cases = {
      {66, "Прошли букв: 16 из 33 \nПрошли уровней: 66 из 132 (50%) "},
      {67, "Прошли букв: 16 из 33 \nПрошли уровней: 67 из 132 (51%) "},
      {1, "Прошли букв: 0 из 33 \nПрошли уровней: 1 из 132 (1%) "},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    // Levels are filled game by game, not letter by letter: the quotient picks the game and the
    // remainder the letter. Level 66 is thus the third game at А, and 66 levels are two games at
    // every letter. One star is enough to count.
    for (int level = 0; level < c.passed; ++level)
      set(kStarPrefixes[level / 33] + std::to_string(level % 33), 1);
    launch();
    EXPECT_TRUE(game->active("MainMenuProgress"));
    EXPECT_EQ(game->text("mainMenuProgressText"), c.summary);
    EXPECT_EQ(game->text("progress"), "ПРОЙДЕНО " + std::to_string(c.passed) + " ИЗ 132");
  }
}

TEST_F(MenuTest, AKidGameOpensWhenTheBalanceCoversItsPrice) {
  // The price is 6, so these two balances lie on either side of the limit. Exactly the price opens
  // the games, and one star less brings up the star notice instead.
  for (int balance : {6, 5}) {
    store.DeleteAll();
    set("AllStarCount", balance);
    launch();
    game->tap("OpenKidGames");
    EXPECT_EQ(game->active("kidsGamesPn"), balance == 6) << balance;
    EXPECT_EQ(game->active("starInfo"), balance == 5) << balance;
  }
}

TEST_F(MenuTest, RemoveStarsTakesThePriceAndShowsTheBalance) {
  set("AllStarCount", 9);
  launch();
  game->call("MenuHandler", "RemoveStars");
  // 9 - 6 = 3, and the store and both labels must agree on it.
  EXPECT_EQ(get("AllStarCount"), 3);
  EXPECT_EQ(game->text("allStarCount"), "3");
  EXPECT_EQ(game->text("allStarCount2"), "3");
}

bool confettiPlaying(MenuRun& game) {
  return game.object("pnConfetti").GetComponent<engine::ParticleSystem>()->isPlaying();
}

// The first start marks Б as shown by storing its key. The second start has the same stars and the
// same panel, but finds that key, so there is no confetti and the review counter stays at 1.
TEST_F(MenuTest, ANewLetterGetsItsConfettiOnceWhileTheCatalogueIsOnScreen) {
  setStars(0, {3, 3, 3, 3});
  set("GameCatalog", 1);
  launch();
  EXPECT_TRUE(confettiPlaying(*game));
  EXPECT_TRUE(has("LetterБ"));
  EXPECT_EQ(get("ProgressToReview"), 1);
  game->run(3);
  set("GameCatalog", 1);
  reload();
  EXPECT_FALSE(confettiPlaying(*game));
  EXPECT_EQ(get("ProgressToReview"), 1);
}

// Without GameCatalog the start stays on the main menu, yet Б is marked as shown all the same. The
// later start with the panel on screen therefore has nothing left to celebrate.
TEST_F(MenuTest, ANewLetterOpenedOffScreenLosesItsConfettiTurn) {
  setStars(0, {3, 3, 3, 3});
  launch();
  EXPECT_FALSE(confettiPlaying(*game));
  EXPECT_TRUE(has("LetterБ"));
  set("GameCatalog", 1);
  reload();
  EXPECT_FALSE(confettiPlaying(*game));
}

TEST_F(MenuTest, AWinAtAnEarlierLetterReturnsHomeToTheFrontier) {
  setStars(0, {3, 3, 3, 3});
  set("GameCatalog", 1);
  launch();
  game->tap("pnNewLetter");  // Б has just opened
  game->call("MenuHandler", "SetCurrentLevel", {0});
  winGame(PathGameId::FindLetter);
  // Home is tapped on the victory panel, which comes up only some time after the win.
  game->run(2.5f);
  game->tap("VictoryHome");
  EXPECT_EQ(game->text("currentWord"), "Б");
  EXPECT_EQ(get("CurrentLevel"), 1);
}

// Past Я there is no letter to name: the last letter stays on the board.
TEST_F(MenuTest, TheEndOfTheAlphabet) {
  // With 32 letters passed the frontier is Я itself, which has its four games to go but no letter
  // to open. With 33 the frontier is one past the last index, so the letter on the board and
  // CurrentLevel have to be held at 32.
  struct Case {
    int passedLetters;
    std::string caption, gamesLeft;
  };
  const std::vector<Case> cases = {
      {32, "ОБУЧЕНИЕ (Я)", "осталось пройти 4 игры, чтобы закончить азбуку"},
      {33, "АЗБУКА ПРОЙДЕНА!", "Все игры пройдены!"},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    for (int letter = 0; letter < c.passedLetters; ++letter) setStars(letter, {3, 3, 3, 3});
    launch();
    EXPECT_EQ(game->menu().frontier(), c.passedLetters);
    EXPECT_EQ(game->text("currentWord"), "Я");
    EXPECT_EQ(game->text("currentWord2"), c.caption);
    EXPECT_EQ(game->text("wordProgressTxt"), c.gamesLeft);
    EXPECT_EQ(game->text("leftText"), "Ю");
    EXPECT_EQ(game->text("rightText"), "");
    EXPECT_FALSE(game->interactable("_nextLevelButton"));
    EXPECT_EQ(get("CurrentLevel"), 32);
    // Walking to Ю and back checks that the arrow handlers stop at the end of the alphabet too,
    // not just the code that runs at the start.
    game->tap("OpenLearningPath");
    game->tap("_prefLevelButton");
    EXPECT_EQ(game->text("currentWord"), "Ю");
    game->tap("_nextLevelButton");
    EXPECT_EQ(game->text("currentWord"), "Я");
    EXPECT_EQ(game->text("rightText"), "");
    EXPECT_FALSE(game->interactable("_nextLevelButton"));
  }
}

}  // namespace
