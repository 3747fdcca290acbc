// Spoken guidance: every screen says its task as it comes to the top, the owl buttons say the topmost
// screen's task again, an arrow that cannot be pressed looks so and says why, and the guide voice never
// talks over a letter. Fixture lengths: "Music/Say/menu" and "Music/Say/letter_is/А" 0.5 s, the letters
// 0.3 s; the other phrases are missing and last no time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/ruAlphabet.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/GuideVoice.h"
#include "menu/support/menu_game.h"

namespace {

using Strings = std::vector<std::string>;

std::string say(const std::string& phrase) { return "Music/Say/" + phrase; }

struct ScreenCase {
  const char* screen;
  std::vector<std::pair<std::string, int>> stored;  // written to the store before the start
  bool firstStart;                                  // the very first start, with the splash
  Strings taps;                                     // what opens the screen, the last tap
  Strings task;                                     // what the guide says after the last tap
};

class GuidanceTest : public MenuTest {
 protected:
  bool guideSpeaking() const { return GuideVoice::Instance && GuideVoice::Instance->speaking(); }
  void passLetters(int count) {
    for (int letter = 0; letter < count; ++letter) setStars(letter, {3, 3, 3, 3});
  }
  // Starts the app as the case says and opens its screen with its taps.
  void openScreen(const ScreenCase& c) {
    store.DeleteAll();
    for (const auto& [key, value] : c.stored) set(key, value);
    if (c.firstStart)
      launchAsItIs();
    else
      launch();
    if (!c.taps.empty()) game->run(c.firstStart ? 2 : 0.1f);
    for (const auto& path : c.taps) {
      game->takeSaid();
      game->tap(path);
      game->run(0.6f);
    }
    game->run(3);
  }
};

// One row per screen: what opens it, and what it says once it is on top.
const std::vector<ScreenCase> kScreens = {
    {"main menu", {}, false, {}, {say("menu")}},
    {"letter panel",
     {},
     false,
     {"OpenLearningPath"},
     {say("letter_is/А"), say("games_left/4/Б"), say("choose_game")}},
    {"catalogue", {}, false, {"OpenLearningPath", "pnGameCatalogue"}, {say("catalogue")}},
    {"sticker board", {}, false, {"OpenStickers"}, {say("stickers_empty")}},
    {"trainer", {}, false, {"OpenTrainer"}, {say("trainer")}},
    {"slide show", {}, false, {"OpenSlideShow"}, {say("slide_show")}},
    {"kid games", {{"AllStarCount", 6}}, false, {"OpenKidGames"}, {say("kid_games")}},
    {"too few stars", {}, false, {"OpenKidGames"}, {say("need_stars")}},
    {"kid game",
     {{"AllStarCount", 6}},
     false,
     {"OpenKidGames", "BalloonLauncher/PlayGame"},
     {say("balloons/А")}},
    {"talking alphabet", {}, false, {"OpenAlphabet"}, {say("alphabet")}},
    {"the owl's greeting", {}, false, {"OpenAlphabet", "ButKto"}, {say("owl_greeting")}},
    {"onboarding, after the splash", {}, true, {}, {say("onboarding_welcome")}},
    {"onboarding interests", {}, true, {"CounterNext"}, {say("onboarding_interests")}},
    {"a new letter",
     {{"PathGame0", 3},
      {"ItemLetterGame0", 3},
      {"FindWordGame0", 3},
      {"ScratchGame0", 3},
      {"GameCatalog", 1}},
     false,
     {},
     {say("new_letter/Б")}},
};

// The menu's owl: each of its six buttons by its colour and caption, and what it does.
const Strings kMenuHelp = {say("menu_alphabet"), say("menu_learning"), say("menu_kid_games"),
                           say("menu_stickers"), say("menu_trainer"),  say("menu_slide_show")};

TEST_F(GuidanceTest, EveryScreenSaysItsTaskWhenItComesToTheTop) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.screen);
    openScreen(c);
    EXPECT_EQ(game->takeSaid(), c.task);
  }
}

// The owl (or "?") of every screen the child plays on says that screen's task again.
TEST_F(GuidanceTest, EveryScreensHelpButtonSaysItsTaskAgain) {
  const std::map<std::string, std::string> helpOf = {
      {"main menu", "MainMenuHelp"},     {"letter panel", "pnGameHelp"},    {"catalogue", "CatalogueHelp"},
      {"sticker board", "StickersHelp"}, {"trainer", "TrainerHelp"},        {"slide show", "SlideShowHelp"},
      {"kid games", "kidsGamesHelp"},    {"too few stars", "starInfoHelp"}, {"kid game", "BalloonHelp"}};
  for (const ScreenCase& c : kScreens) {
    auto help = helpOf.find(c.screen);
    if (help == helpOf.end()) continue;
    SCOPED_TRACE(c.screen);
    openScreen(c);
    game->takeSaid();
    ASSERT_TRUE(game->active(help->second));
    game->tap(help->second);
    game->run(8);
    EXPECT_EQ(game->takeSaid(), c.screen == std::string("main menu") ? kMenuHelp : c.task);
  }
}

TEST_F(GuidanceTest, TheOwlButtonsSayTheTopmostScreensTaskAgain) {
  launch();
  game->run(1);
  game->takeSaid();
  game->tap("MainMenuHelp");
  game->run(1);
  EXPECT_EQ(game->takeSaid(), kMenuHelp) << "the menu's owl names every button";

  game->tap("OpenLearningPath");
  game->run(2);
  game->takeSaid();
  game->tap("pnGameHelp");
  game->run(2);
  EXPECT_EQ(game->takeSaid(), (Strings{say("letter_is/А"), say("games_left/4/Б"), say("choose_game")}));

  // Over the letter panel the game is on top: its task, with its letter.
  game->tap("pnGame/LetterLauncher/PlayGame");
  game->run(2);
  EXPECT_TRUE(game->takeSaid().empty()) << "the launcher says the game's prompt itself";
  game->tap("letterGamePnHelp");
  game->run(1);
  EXPECT_EQ(game->takeSaid(), Strings{say("task_find_all/А")});
}

TEST_F(GuidanceTest, TheAlphabetsHelpBubbleSaysItsTask) {
  launch();
  game->tap("OpenAlphabet");
  game->run(2);
  game->takeSaid();
  ASSERT_TRUE(game->active("Pn_Help"));
  game->tap("Pn_Help");
  game->run(1);
  EXPECT_EQ(game->takeSaid(), Strings{say("alphabet")});
  EXPECT_FALSE(game->active("Pn_Help")) << "the bubble closes as it is tapped";
}

// At А nothing lies before the letter, and the letter after the frontier is closed: both arrows look
// grey with their mark instead of a letter, and a tap says why and goes nowhere.
TEST_F(GuidanceTest, AnArrowThatCannotBePressedLooksSoAndSaysWhy) {
  set("GameCatalog", 1);
  launch();
  game->run(2);
  game->takeSaid();
  game->takeClips();
  for (const char* arrow : {"_prefLevelButton", "_nextLevelButton"}) {
    SCOPED_TRACE(arrow);
    EXPECT_FALSE(game->interactable(arrow));
    EXPECT_TRUE(game->object(std::string(arrow) + "Off").activeSelf());
    EXPECT_NE(game->color(arrow), (engine::Color{1.0f, 0.76f, 0.18f, 1})) << "not the colour of a live arrow";
  }
  EXPECT_FALSE(game->object("leftText").activeSelf());
  EXPECT_FALSE(game->object("rightText").activeSelf());

  game->tap("_prefLevelButton");
  game->run(0.5f);
  EXPECT_EQ(game->takeSaid(), Strings{say("first_letter")});
  game->tap("_nextLevelButton");
  game->run(0.5f);
  EXPECT_EQ(game->takeSaid(), Strings{say("letter_locked/А")});
  EXPECT_EQ(game->text("currentWord"), "А");
  EXPECT_TRUE(game->takeClips().empty()) << "no letter was played";
}

TEST_F(GuidanceTest, AnOpenNeighbourShowsItsLetterAndBrowsingSaysTheNewLetter) {
  passLetters(1);
  set("GameCatalog", 1);
  set("Letter" + ruAlphabet::toUtf8(u'Б'), 0);  // Б was shown opening before
  launch();
  game->call("MenuHandler", "SetCurrentLevel", {0});
  game->run(2);
  game->takeSaid();
  EXPECT_TRUE(game->interactable("_nextLevelButton"));
  EXPECT_TRUE(game->object("rightText").activeSelf());
  EXPECT_FALSE(game->object("_nextLevelButtonOff").activeSelf());
  game->tap("_nextLevelButton");
  game->run(2);
  EXPECT_EQ(game->takeSaid(), (Strings{say("letter_is/Б"), say("games_left/4/В"), say("choose_game")}));
  game->tap("_prefLevelButton");
  game->run(2);
  EXPECT_EQ(game->takeSaid(), (Strings{say("letter_is/А"), say("all_games_passed"), say("choose_game")}));
}

TEST_F(GuidanceTest, AtTheLastLetterThereIsNoArrowToTheNext) {
  passLetters(ruAlphabet::kCount);
  set("GameCatalog", 1);
  launch();
  EXPECT_EQ(game->text("currentWord"), "Я");
  EXPECT_FALSE(game->active("_nextLevelButton"));
  EXPECT_TRUE(game->active("_prefLevelButton"));
  EXPECT_TRUE(game->interactable("_prefLevelButton"));
  game->takeSaid();
  game->tap("pnNewLetter");
  game->run(2);
  EXPECT_EQ(game->takeSaid(), (Strings{say("letter_is/Я"), say("alphabet_passed"), say("choose_game")}));
}

TEST_F(GuidanceTest, ALetterTappedWhileTheGuideSpeaksSilencesIt) {
  set("GameCatalog", 1);
  launch();
  game->run(0.2f);
  EXPECT_TRUE(guideSpeaking());
  EXPECT_EQ(game->takeSaid(), Strings{say("letter_is/А")});
  game->tap("boardLetterButton");
  EXPECT_EQ(game->takeClips(), Strings{"Music/А"});
  game->run(2);
  EXPECT_FALSE(guideSpeaking());
  EXPECT_TRUE(game->takeSaid().empty()) << "the rest of the task is let go";
}

TEST_F(GuidanceTest, AScreenOpenedWhileALetterSoundsWaitsForIt) {
  launch();
  game->tap("OpenLearningPath");
  game->tap("pnGameCatalogue");
  game->run(1);
  game->takeSaid();
  game->takeSounds();
  game->tap("LevelBlock0");  // opens А's panel and says А
  game->run(2);
  auto sounds = game->takeSounds();
  auto letter =
      std::find_if(sounds.begin(), sounds.end(), [](const Sound& s) { return s.clip == "Music/А"; });
  ASSERT_NE(letter, sounds.end());
  auto said = game->said;
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front().clip, say("letter_is/А"));
  EXPECT_GE(said.front().t, letter->t + 0.3 - 0.015) << "after the letter's 0.3 s";
}

TEST_F(GuidanceTest, ANewScreenCutsOffTheTaskOfTheOneBefore) {
  launch();
  game->run(0.2f);
  ASSERT_TRUE(guideSpeaking()) << "the greeting";
  game->tap("OpenTrainer");
  EXPECT_EQ(game->takeSaid(), (Strings{say("menu"), say("trainer")}));
  game->tap("CloseGame");
  game->run(1);
  EXPECT_FALSE(guideSpeaking());
  EXPECT_TRUE(game->takeSaid().empty()) << "the menu was greeted already";
}

TEST_F(GuidanceTest, TheVictoryPanelReadsItsMessageAndNamesTheLetter) {
  set("GameCatalog", 1);
  launch();
  winGame(PathGameId::FindLetter);
  game->takeSaid();
  game->run(4);
  ASSERT_TRUE(game->active("victoryPn"));
  EXPECT_EQ(game->takeSaid(), (Strings{say("victory_find_all"), say("letter_is/А"), say("victory_next")}));
}

// The fourth game won at А opens Б: back on the menu, Б stands large and is said, then the banner goes.
TEST_F(GuidanceTest, AfterTheWinThatOpensALetterTheMenuShowsAndSaysIt) {
  setStars(0, {3, 0, 3, 3});
  set("GameCatalog", 1);
  launch();
  winGame(PathGameId::FindLetter);
  game->run(4);
  game->takeSaid();
  game->tap("VictoryHome");
  ASSERT_TRUE(game->active("pnNewLetter"));
  EXPECT_EQ(game->text("newLetterText"), "Б");
  EXPECT_EQ(game->object("newLetterText").GetComponentInChildren<engine::Text>(true)->fontSize, 400)
      << "large, and inside its box";
  game->run(0.5f);
  EXPECT_EQ(game->takeSaid(), Strings{say("new_letter/Б")});
  game->run(3.5f);
  EXPECT_FALSE(game->active("pnNewLetter"));
  EXPECT_EQ(game->takeSaid(), (Strings{say("letter_is/Б"), say("games_left/4/В"), say("choose_game")}))
      << "the letter panel under it says its task once it is on top";
}

}  // namespace
