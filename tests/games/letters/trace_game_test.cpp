// The letter-writing game on the real scene 0 and fixture strokes: opening from the letter's panel and
// from the slide show, the guides of the three rounds, counted and missed strokes with their sounds, two
// misses bringing the hand back, the stars, the victory and what it books, and a clean board at every
// opening.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "games/support/trace_board.h"
#include "menu/support/menu_game.h"

namespace {

class TraceGameTest : public MenuTest {
 protected:
  void open(int letter = 0) {
    launchAtLetter(letter);
    reopen();
  }
  void reopen() {
    game->tap("pnGame/TraceLauncher/PlayGame");
    ASSERT_TRUE(game->active("traceGamePn"));
  }
  TraceBoard& board() { return traceBoard(*game); }
  bool handShown() { return game->active("traceGamePn/TraceBoard/Hand"); }
  const std::string& glyph() { return board().letterFill->sprite->glyph; }
  int pieces(const char* layer) { return game->object(std::string("traceGamePn/TraceBoard/") + layer).childCount(); }
  int lit() {
    int n = 0;
    for (auto& star : board().stars) n += star->sprite == board().starSprite;
    return n;
  }
  bool played(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }
  // A finger that starts on the dot and leaves the stroke sideways.
  void miss() {
    const StrokeLine& s = board().currentStrokes()[static_cast<size_t>(board().strokeIndex())];
    traceOn(*game, {s.front(), s.front() + engine::Vec2{0.3f, 0.3f}});
  }
};

TEST_F(TraceGameTest, TheLauncherOpensTheCapitalWithItsStartDotArrowAndHandAndSaysWhatToDo) {
  open();
  EXPECT_EQ(get("TraceGameLvl", -1), 0);
  auto clips = game->takeClips();
  EXPECT_TRUE(played(clips, "Music/Say/task_write/А")) << "the launcher says the task as the owl does";
  EXPECT_EQ(board().letter(), "А");
  EXPECT_EQ(board().letterFill->sprite->glyph, "А");
  EXPECT_GT(board().letterOutline->sprite->outline, 0);
  EXPECT_EQ(board().guide(), TraceBoard::Guide::ArrowAndHand);
  EXPECT_GE(pieces("Guide"), 4);  // the dot, the arrow's line and its two barbs
  EXPECT_TRUE(handShown());
  EXPECT_EQ(pieces("Done"), 0);
  // The owl says the task with the letter.
  game->takeSaid();
  game->run(2);  // the launcher's prompt and letter
  game->call("GuideVoice", "RepeatTask");
  game->run(0.5f);
  auto said = game->takeSaid();
  EXPECT_TRUE(played(said, "Music/Say/task_write/А")) << testing::PrintToString(said);
}

TEST_F(TraceGameTest, ACountedStrokeTurnsToColourWithASoundAndTheNextStrokeIsShown) {
  open();
  game->takeClips();
  traceCurrentStroke(*game);
  EXPECT_EQ(board().strokeIndex(), 1);
  EXPECT_EQ(pieces("Done"), 1);
  EXPECT_EQ(pieces("Trace"), 0);
  EXPECT_TRUE(played(game->takeClips(), "Music/Sfx/star"));
  EXPECT_GE(pieces("Guide"), 4);
  EXPECT_TRUE(handShown());
}

TEST_F(TraceGameTest, AMissFadesWithAGentleSoundAndTwoMissesBringTheHandBack) {
  open();
  game->run(3);  // the hand has shown the stroke and gone
  ASSERT_FALSE(handShown());
  game->takeClips();
  miss();
  EXPECT_TRUE(played(game->takeClips(), "Music/Sfx/wrong"));
  EXPECT_EQ(board().strokeIndex(), 0);
  EXPECT_GT(pieces("Fading"), 0);
  EXPECT_FALSE(handShown());
  game->run(0.6f);
  EXPECT_EQ(pieces("Fading"), 0);
  // A tap far from the dot misses too; the second miss brings the hand.
  traceOn(*game, {{0.9f, 0.9f}});
  EXPECT_TRUE(handShown());
  EXPECT_EQ(pieces("Done"), 0);
}

TEST_F(TraceGameTest, AFingerLiftedHalfWayHasMissedTheStroke) {
  open();
  const StrokeLine& s = board().currentStrokes()[0];
  engine::Vec2 half = s.front() + (s.back() - s.front()) * 0.5f;
  traceOn(*game, {s.front(), half});
  EXPECT_EQ(board().strokeIndex(), 0);
  EXPECT_GT(pieces("Fading"), 0);
}

TEST_F(TraceGameTest, EachRoundGuidesLessAndTheHandReturnsAfterTwoMissesInEveryRound) {
  open();
  traceForm(*game);
  EXPECT_TRUE(board().waiting());
  game->run(1.3f);
  EXPECT_EQ(board().letter(), "а");
  EXPECT_EQ(board().letterFill->sprite->glyph, "а");
  traceForm(*game);
  EXPECT_EQ(board().starCount(), 1);
  EXPECT_EQ(lit(), 1);
  game->run(2.3f);
  EXPECT_EQ(board().round(), 1);
  EXPECT_EQ(glyph(), "А");
  EXPECT_EQ(board().guide(), TraceBoard::Guide::StartDots);
  EXPECT_EQ(pieces("Guide"), 1);
  EXPECT_FALSE(handShown());
  traceForm(*game);
  game->run(1.3f);
  traceForm(*game);
  game->run(2.3f);
  EXPECT_EQ(board().guide(), TraceBoard::Guide::OutlineOnly);
  EXPECT_EQ(pieces("Guide"), 0);
  EXPECT_FALSE(handShown());
  miss();
  miss();
  EXPECT_TRUE(handShown());
  EXPECT_GE(pieces("Guide"), 4);
}

// The win is booked like the other games' (tests/games/path_games_test.cpp), a replay too.
TEST_F(TraceGameTest, ThreeRoundsLightTheStarsWithTheLetterAndPraiseSaid) {
  open();
  game->takeClips();
  winTrace(*game);
  EXPECT_EQ(board().starCount(), 3);
  EXPECT_EQ(lit(), 3);
  auto clips = game->takeClips();
  EXPECT_TRUE(played(clips, "Music/А")) << "the letter speaks";
  EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [](auto& c) { return c.rfind("Music/Praise/", 0) == 0; }));
}

// The way on stays the four path games': writing А opens no letter, and the panel still counts four
// games left; the card shows its own mark.
TEST_F(TraceGameTest, AWinLeavesTheWayOnAsItIsAndMarksItsCard) {
  open();
  winTrace(*game);
  game->run(2.1f);
  game->tap("VictoryHome");
  game->run(0.5f);
  game->call("MenuHandler", "SetCurrentLevel", {0});
  EXPECT_NE(game->text("pnGame/wordProgressTxt").find("4 игры"), std::string::npos)
      << game->text("pnGame/wordProgressTxt");
  EXPECT_EQ(get("PathGameLastLvl"), 0);
  EXPECT_FALSE(game->interactable("pnGame/_nextLevelButton"));
  EXPECT_TRUE(game->active("pnGame/TraceLauncher/PassGameImage"));
  EXPECT_FALSE(game->active("pnGame/PathLauncher/PassGameImage"));
}

TEST_F(TraceGameTest, TheBoardStartsCleanOnEveryOpening) {
  open();
  traceForm(*game);
  game->run(1.3f);
  traceForm(*game);
  game->run(2.3f);
  traceCurrentStroke(*game);
  miss();
  ASSERT_EQ(board().round(), 1);
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("traceGamePn"));
  EXPECT_TRUE(game->active("pnGame"));
  reopen();
  game->frame();
  EXPECT_EQ(board().round(), 0);
  EXPECT_EQ(board().strokeIndex(), 0);
  EXPECT_EQ(board().starCount(), 0);
  EXPECT_EQ(glyph(), "А");
  EXPECT_EQ(lit(), 0);
  EXPECT_EQ(pieces("Done"), 0);
  EXPECT_EQ(pieces("Trace"), 0);
  EXPECT_EQ(pieces("Fading"), 0);
  EXPECT_EQ(get("TraceGame0"), 1) << "the star earned stays stored";
}

TEST_F(TraceGameTest, DotsCountWithATouchAndALetterWithoutStrokesCannotBeTraced) {
  open(6);  // Ё: a stem and two dots in the fixture
  traceCurrentStroke(*game);
  EXPECT_EQ(board().strokeIndex(), 1);
  traceOn(*game, {board().currentStrokes()[1].front()});
  EXPECT_EQ(board().strokeIndex(), 2);
  game->world.pressBackKey();
  game->frame();
  game->call("MenuHandler", "SetCurrentLevel", {1});
  reopen();
  EXPECT_EQ(board().strokeCount(), 3);  // Б
  traceForm(*game);
  game->run(1.3f);
  EXPECT_EQ(board().letter(), "б");
  EXPECT_EQ(board().strokeCount(), 0);  // its entry is faulty: the board shows the letter, nothing counts
  traceOn(*game, {{0.5f, 0.5f}, {0.6f, 0.6f}});
  EXPECT_EQ(board().starCount(), 0);
}

TEST_F(TraceGameTest, TheSlideShowsWriteButtonOpensTheGameAtItsLetterAndBackReturnsToIt) {
  launch();
  game->tap("OpenSlideShow");
  ASSERT_TRUE(game->active("SlideShow"));
  game->tap("SlideShow/right");
  game->tap("SlideShow/Slide/WriteLetter");
  ASSERT_TRUE(game->active("traceGamePn"));
  EXPECT_EQ(board().letter(), game->text("SlideShow/Slide/bigLetter"));
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("traceGamePn"));
  EXPECT_TRUE(game->active("SlideShow"));
  EXPECT_FALSE(game->active("pnGame"));
}

}  // namespace
