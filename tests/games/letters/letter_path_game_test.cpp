// The letter path game on the real scene 0: strokes traced through the engine's pointer queue on the
// simulated clock, the stars it books and its hand-over to the menu.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ActivityRecord.h"
#include "core/PrefsKeys.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "games/letters/LetterBoard.h"
#include "games/support/path_board.h"
#include "menu/support/menu_game.h"
#include "menu/support/test_day.h"

namespace {


// Plays the letter path game by queuing pointer events at tile centres, then compares the board's
// tiles, traced text, colours, sounds and stored stars with what the stroke should give. open()
// has to come first: it launches the game, waits half a second and empties the sound log, so later
// sound checks start from silence. press() and drag() queue their events and run one frame, after
// which the result can be read. moveFinger() queues moves without running a frame, so a test that
// calls it directly must run one itself. Timed effects are checked just before and just after they
// are due.
class LetterPathGameTest : public MenuTest {
 protected:
  void open(int letter = 0) {
    launchAtLetter(letter);
    game->tap("OpenLearningPath");
    set(PrefsKeys::ActiveScratchLvlPn, 1);
    // The value 1 stored above has to be in place before this tap, because the activation test
    // expects to find 0 there afterwards.
    game->tap("pnGame/PathLauncher/PlayGame");
    ASSERT_TRUE(game->active("pathGamePn"));
    game->run(0.5f);
    game->takeSounds();
  }

  LetterBoard& board() const { return *LetterBoard::Instance; }

  std::vector<LetterTile*> path() const { return currentPath(board()); }

  static float distance(LetterTile* a, LetterTile* b) {
    engine::Vec2 d = a->gameObject().worldCenter() - b->gameObject().worldCenter();
    return std::hypot(d.x, d.y);
  }

  static engine::Vec2 at(LetterTile* t) { return t->gameObject().worldCenter(); }

  // Down and up reach the queue before the frame runs, so the board handles a whole tap within a
  // single frame.
  void press(LetterTile* t) {
    game->world.input().pointerDown(at(t));
    game->world.input().pointerUp(at(t));
    game->frame();
  }

  // One finger down on the first tile, moving in small steps through the others, and (when `lift`) up
  // on the last.
  void drag(const std::vector<LetterTile*>& tiles, bool lift = true) {
    // The list must not be empty, since front() and back() are read unchecked. With `lift` false
    // the finger stays down, which lets a test look at the stroke before a release clears it.
    auto& input = game->world.input();
    input.pointerDown(at(tiles.front()));
    for (size_t i = 1; i < tiles.size(); ++i) moveFinger(at(tiles[i - 1]), at(tiles[i]));
    if (lift) input.pointerUp(at(tiles.back()));
    game->frame();
  }

  // The start point itself is not sent: the steps run from 1/9 of the way to 9/9, so the last move
  // lands exactly on `to`. Over 180 units that is a move every 20, close enough together not to
  // jump over a tile.
  void moveFinger(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kSteps = 9;
    for (int s = 1; s <= kSteps; ++s) game->world.input().pointerMove(from + (to - from) * (s / float(kSteps)));
  }

  void tracePath() { drag(path()); }

  std::string selected() const { return game->text("pathGamePn/SelectedLetters"); }
  int selectedCount() const {
    return static_cast<int>(std::count_if(board().letterTiles.begin(), board().letterTiles.end(),
                                          [](auto& t) { return t->Selected; }));
  }
  // Stars are numbered from 1 in the object names, so the third star is starLit(3).
  bool starLit(int i) const {
    return game->object("pathGamePn/Star" + std::to_string(i)).GetComponent<engine::Image>()->color ==
           board().starColor;
  }
};

TEST_F(LetterPathGameTest, ActivationHandsOverAndDealsTheLetterOnlyOnAPath) {
  open(1);
  EXPECT_EQ(get("PathGameLvl"), 1);
  // open() stored 1 under this key and the fallback is -1, so 0 can only be read if the launch
  // wrote it.
  EXPECT_EQ(get(PrefsKeys::ActiveScratchLvlPn, -1), 0);
  EXPECT_EQ(game->text("pathGamePn/MainLetter"), "Б");
  auto tiles = path();
  ASSERT_GE(tiles.size(), 2u);
  EXPECT_EQ(tiles.front()->letterText->color, board().startLetterColor);
  EXPECT_EQ(tiles.back()->letterText->color, board().endLetterColor);
  // Comparing the two conditions checks both directions: a tile with the letter must be marked
  // correct, and a tile with another letter must not be.
  for (auto& t : board().letterTiles) EXPECT_EQ(t->Letter == u'Б', t->CorrectLetter);
}

TEST_F(LetterPathGameTest, ATracedPathEarnsAStarAndANewRoundASecondLater) {
  open();
  auto tiles = path();
  tracePath();
  EXPECT_TRUE(board().GameEnd);
  EXPECT_EQ(get("PathGame0"), 1);
  EXPECT_TRUE(starLit(1));
  EXPECT_FALSE(starLit(2));
  auto sounds = game->takeSounds();
  // The least to expect is a click for each tile, the letter said once after the first click, and
  // the praise at the end.
  ASSERT_GE(sounds.size(), tiles.size() + 2);
  EXPECT_EQ(sounds[0].clip, "Music/Sfx/click");
  EXPECT_EQ(sounds[1].clip, "Music/А");
  EXPECT_EQ(sounds[1].how, "free");
  EXPECT_EQ(sounds.back().clip.rfind("Music/Praise/", 0), 0u);
  EXPECT_FLOAT_EQ(board().audioSource->pitch(), 1);

  // The two waits bracket the one-second delay: at 0.95 s the finished round still stands, and by
  // 1.05 s the new one is dealt.
  game->run(0.95f);
  EXPECT_TRUE(board().GameEnd);
  game->run(0.1f);
  EXPECT_FALSE(board().GameEnd);
  EXPECT_EQ(selectedCount(), 0);
  EXPECT_EQ(selected(), "");
  EXPECT_FALSE(path().empty());
}

TEST_F(LetterPathGameTest, TheClickPitchRisesAlongAStrokeAndALiftClearsIt) {
  open();
  auto tiles = path();
  drag({tiles[0], tiles[1], tiles[2]}, false);
  EXPECT_EQ(selected(), "ААА");
  // Each selected tile adds 0.1 to a pitch of 1, so three tiles give 1.3.
  EXPECT_NEAR(board().audioSource->pitch(), 1.3f, 1e-5);
  EXPECT_TRUE(board().CanDrag());
  game->world.input().pointerUp(at(tiles[2]));
  game->frame();
  EXPECT_EQ(selectedCount(), 0);
  EXPECT_EQ(selected(), "");
  EXPECT_FLOAT_EQ(board().audioSource->pitch(), 1);
  EXPECT_FALSE(board().GameEnd);
}

TEST_F(LetterPathGameTest, TappingTilesOneByOneBackwardsCompletesThePath) {
  open();
  auto tiles = path();
  std::reverse(tiles.begin(), tiles.end());
  // The loop stops one tile short, so that the count can be seen still at 0 before the last tap
  // earns the star.
  for (size_t i = 0; i + 1 < tiles.size(); ++i) {
    press(tiles[i]);
    EXPECT_TRUE(tiles[i]->Selected) << i;
  }
  EXPECT_EQ(get("PathGame0"), 0);
  press(tiles.back());
  EXPECT_EQ(get("PathGame0"), 1);
}

// With a mouse: a tap arms the drag, and the pointer then passes over tiles with no button held.
TEST_F(LetterPathGameTest, AMouseMovedWithNoButtonHeldDrawsNothing) {
  open();
  auto tiles = path();
  LetterTile* wrong = nullptr;
  // The wrong tile has to lie near the first one. A distant tile is ignored even in a real stroke,
  // so passing over it would prove nothing.
  for (auto& t : board().letterTiles)
    if (!t->CorrectLetter && distance(t.get(), tiles[0]) < 190) wrong = t.get();
  ASSERT_NE(wrong, nullptr);
  press(tiles[0]);
  ASSERT_TRUE(board().CanDrag());
  game->takeSounds();
  moveFinger(at(tiles[0]), at(tiles[1]));
  moveFinger(at(tiles[1]), at(tiles[0]));
  moveFinger(at(tiles[0]), at(wrong));
  game->frame();
  // The one selected tile comes from the tap. Its click was taken out of the log before the moves,
  // so any sound found below would come from them.
  EXPECT_EQ(selectedCount(), 1);
  EXPECT_EQ(selected(), "А");
  EXPECT_TRUE(game->takeSounds().empty());
  // Held down, the same pointer draws on.
  game->world.input().pointerDown(at(tiles[1]));
  moveFinger(at(tiles[1]), at(tiles[2]));
  game->frame();
  // Three letters: the first from the earlier tap, the second from pressing down on tiles[1], the
  // third from the move to tiles[2].
  EXPECT_EQ(selected(), "ААА");
}

TEST_F(LetterPathGameTest, AFarOrRepeatedTileChangesNothing) {
  open();
  auto tiles = path();
  press(tiles[0]);
  game->takeSounds();
  LetterTile* far = nullptr;
  // More than 200 units away is out of a stroke's reach from the first tile, whether or not the
  // tile found belongs to the path.
  for (auto& t : board().letterTiles)
    if (distance(t.get(), tiles[0]) > 200) far = t.get();
  ASSERT_NE(far, nullptr);
  press(far);
  press(tiles[0]);
  EXPECT_EQ(selectedCount(), 1);
  EXPECT_EQ(selected(), "А");
  EXPECT_TRUE(game->takeSounds().empty());
}

TEST_F(LetterPathGameTest, AWrongTileFlashesWithItsSoundsAndClearsHalfASecondLater) {
  open();
  auto tiles = path();
  LetterTile* wrong = nullptr;
  // Nearness is measured from tiles[1] here, because that is where the stroke stands when it goes
  // wrong.
  for (auto& t : board().letterTiles)
    if (!t->CorrectLetter && distance(t.get(), tiles[1]) < 190) wrong = t.get();
  ASSERT_NE(wrong, nullptr);
  drag({tiles[0], tiles[1], wrong}, false);
  std::string wrongSound = "Music/" + wrong->letterText->text;
  std::vector<std::string> clips = game->takeClips();
  // The wrong tile clicks like the others before the error sound and its own letter follow. The
  // letter of the path is said for the first tile only. Comparing whole lists also catches an
  // extra sound or a changed order.
  std::vector<std::string> expected = {"Music/Sfx/click", "Music/А", "Music/Sfx/click", "Music/Sfx/click",
                                       "Music/Sfx/wrong", wrongSound};
  EXPECT_EQ(clips, expected);
  EXPECT_EQ(selected(), "");
  for (auto* t : {tiles[0], tiles[1], wrong}) EXPECT_EQ(t->backgroundImage->color, board().wrongPathColor);
  EXPECT_FALSE(board().CanDrag());

  // At 0.45 s the three tiles are still selected although the text line is already empty; by 0.55
  // s the flash has ended and the selection is gone.
  game->run(0.45f);
  EXPECT_EQ(selectedCount(), 3);
  game->run(0.1f);
  EXPECT_EQ(selectedCount(), 0);
  EXPECT_EQ(wrong->backgroundImage->color, wrong->backgroundNormalColor);
  // The finger still down starts a new stroke with its next move.
  moveFinger(at(wrong), at(tiles[1]));
  game->frame();
  EXPECT_EQ(selectedCount(), 1);
}

TEST_F(LetterPathGameTest, AWrongAndARightPathAreCountedForTheParentsOnToday) {
  open(1);
  // The clock is set before the first stroke so that both results fall on kToday, the day queried
  // below.
  game->world.setWallClockStart(activity::middayOf(kToday));
  auto tiles = path();
  LetterTile* wrong = nullptr;
  for (auto& t : board().letterTiles)
    if (!t->CorrectLetter && distance(t.get(), tiles[0]) < 190) wrong = t.get();
  ASSERT_NE(wrong, nullptr);
  drag({tiles[0], wrong});
  // Waits out the half-second flash, during which the board accepts no drag and the right path
  // would be lost.
  game->run(0.6f);
  tracePath();
  auto hard = activity::hardest(store, kToday, 1);
  ASSERT_EQ(hard.size(), 1u);
  EXPECT_EQ(hard[0].letter, "Б");
  EXPECT_EQ(hard[0].wrong, 1);
  EXPECT_EQ(hard[0].right, 1);
}

// What every game's win books, and that a replay keeps its stars, is tested over the catalogue
// (tests/games/path_games_test.cpp).
TEST_F(LetterPathGameTest, TheThirdStarEndsTheGameAndOpensTheVictoryPanel) {
  open();
  for (int round = 0; round < 3; ++round) {
    tracePath();
    // 1.1 s outlasts the one-second pause, so the next pass traces a newly dealt path. After the
    // third pass GameEnd stays set, because no further round is dealt.
    game->run(1.1f);
  }
  EXPECT_TRUE(board().GameEnd);
  EXPECT_TRUE(starLit(3));
  game->run(1);
  EXPECT_TRUE(game->active("victoryPn"));
}

TEST_F(LetterPathGameTest, ExitAndHomeLeaveTheGame) {
  open();
  game->tap("pathGamePn/RestartButton");
  // The game was opened at letter 0, so 1 means this button moved on to the next letter with the
  // panel still open.
  EXPECT_EQ(get("PathGameLvl"), 1);
  EXPECT_TRUE(game->active("pathGamePn"));
  game->tap("pathGamePn/HomeButton");
  EXPECT_FALSE(game->active("pathGamePn"));
}

}  // namespace
