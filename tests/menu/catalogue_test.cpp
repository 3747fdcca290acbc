// The letter catalogue: cells with locks, stars and the complete mark, choosing open and locked letters,
// the note on what to finish first, the logo and the auto-scroll of a row.
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "menu/GameLevelBlock.h"
#include "menu/GridAutoScroll.h"
#include "menu/MainLogo.h"
#include "menu/PanelGameLevels.h"
#include "menu/support/collection.h"

namespace {

using Strings = std::vector<std::string>;

// The helpers read the scene's own objects and not the store, so a test compares what a child
// would see with the stars it wrote. A test writes stars with setStars, calls launch, then
// openCatalogue, and only then asks about the cells.
class CatalogueTest : public CollectionTest {
 protected:
  // Letters count from 0, so cell(1) is Б and cell(32) is Я. The other helpers append a child's
  // path to this name or look up a component on it.
  std::string cell(int letter) { return "LevelBlock" + std::to_string(letter); }
  bool locked(int letter) { return game->object(cell(letter) + "/lockObject").activeSelf(); }
  bool complete(int letter) { return game->object(cell(letter) + "/completedObject").activeSelf(); }
  engine::Color tint(int letter) { return game->color(cell(letter)); }
  // How many of the letter's star images show and how many of them are lit.
  std::pair<int, int> stars(int letter) {
    // A hidden star is skipped before its colour is looked at, so lit can't exceed shown. A letter
    // with two of its four games passed gives {4, 2}, and a locked or complete one gives 0 shown.
    int shown = 0, lit = 0;
    for (auto& star : component<GameLevelBlock>(cell(letter)).starImages) {
      if (!star->gameObject().activeSelf()) continue;
      ++shown;
      if (star->color == GameLevelBlock::kStarLit) ++lit;
    }
    return {shown, lit};
  }
  // The catalogue is reached through the letter panel. The sounds of these two taps are dropped,
  // so a later takeClips holds only what the test itself caused.
  void openCatalogue() {
    game->tap("OpenLearningPath");
    game->tap("pnGameCatalogue");
    game->takeSounds();
  }
  int rows() {
    int count = 0;
    // A row already destroyed can still be among the children, so it adds 0. Without that a
    // rebuilt grid could count its old rows together with the new ones.
    for (auto& row : game->object("pnGameLevels/content").children()) count += !row->destroyed();
    return count;
  }
};

TEST_F(CatalogueTest, EveryLetterShowsItsLockStarsAndCompleteMarkAtZeroTwelveAndAllStars) {
  struct Case {
    int completeLetters;  // from А on, every game with three stars
    const char* progress;
    float scroll;  // the row of the newest open letter comes into view
  };
  // Each case launches anew. With 0 complete letters А is the open one, with 1 it is Б, and with
  // 33 no letter is left for the open or the locked branch below.
  for (auto c : {Case{0, "0/33", 0}, Case{1, "1/33", 0}, Case{33, "33/33", 1}}) {
    // Each case starts from an empty store, and the stars are written before launch, so nothing of
    // the previous case counts.
    store.DeleteAll();
    for (int letter = 0; letter < c.completeLetters; ++letter) setStars(letter, {3, 3, 3, 3});
    launch();
    openCatalogue();
    SCOPED_TRACE(std::to_string(c.completeLetters * 12) + " stars");
    // 33 letters at two to a row fill 16 rows and leave one letter for a 17th, which is child 16
    // counted from 0.
    EXPECT_EQ(rows(), 17);
    EXPECT_EQ(game->object("pnGameLevels/content").child(16)->childCount(), 1) << "Я alone in the last row";
    EXPECT_EQ(game->text(cell(32) + "/letterText"), "Я");
    EXPECT_EQ(game->text("progressText"), c.progress);
    EXPECT_FLOAT_EQ(component<engine::ScrollView>("LevelsScroll").verticalNormalizedPosition(), c.scroll);
    for (int letter = 0; letter < 33; ++letter) {
      SCOPED_TRACE("letter " + std::to_string(letter));
      if (letter < c.completeLetters) {
        EXPECT_TRUE(complete(letter));
        EXPECT_FALSE(locked(letter));
        EXPECT_EQ(tint(letter), GameLevelBlock::kCompleteTint);
        // A complete letter carries its mark instead of stars, so none of its star images show.
        EXPECT_EQ(stars(letter).first, 0);
      } else if (letter == c.completeLetters) {
        EXPECT_FALSE(locked(letter));
        EXPECT_FALSE(complete(letter));
        // The first letter after the complete ones is open and unplayed: four stars show, one for
        // each game, and none is lit.
        EXPECT_EQ(stars(letter), std::make_pair(4, 0));
      } else {
        EXPECT_TRUE(locked(letter));
        EXPECT_EQ(tint(letter), GameLevelBlock::kLockedTint);
        EXPECT_EQ(stars(letter).first, 0);
      }
    }
  }
}

TEST_F(CatalogueTest, TwoGamesPassedAtTheSecondLetterLightTwoStarsAndKeepTheThirdLocked) {
  setStars(0, {3, 3, 3, 3});
  // Three games of Б have stars, 3, 3 and 2, yet two light up: having some stars is not enough to
  // light one. Б therefore stays incomplete and В stays locked.
  setStars(1, {3, 0, 3, 2});
  launch();
  openCatalogue();
  EXPECT_TRUE(complete(0));
  EXPECT_EQ(stars(1), std::make_pair(4, 2));
  EXPECT_FALSE(locked(1));
  EXPECT_TRUE(locked(2));
  EXPECT_EQ(game->text("progressText"), "1/33") << "7 levels with stars, a quarter rounded down";
}

TEST_F(CatalogueTest, AnOpenLetterClicksAndOpensItsGamePanel) {
  setStars(0, {3, 3, 3, 3});
  launch();
  openCatalogue();
  game->tap(cell(1));
  EXPECT_TRUE(game->active("pnGame"));
  EXPECT_EQ(game->text("currentWord"), "Б");
  // The index counts from 0 like the cells, so Б is 1. It is open because А has all its stars.
  EXPECT_EQ(game->menu().CurrentLevelIndex, 1);
  EXPECT_EQ(game->takeClips(), (Strings{"Music/Sfx/click", "Music/Б"}));
}

// A child who goes on right after tapping a locked letter (to an open letter's panel, or to the sticker
// board and back) is not met by that letter's note, neither under the new screen nor on coming back.
TEST_F(CatalogueTest, AChildWhoGoesOnRightAfterALockedLetterIsNotMetByItsNote) {
  for (bool toTheBoard : {false, true}) {
    SCOPED_TRACE(toTheBoard ? "the sticker board and back" : "an open letter");
    launch();
    openCatalogue();
    // With an empty store only А is open, so cell 3 is locked. Its note comes with a delay, and
    // the child leaves without the test waiting for it.
    game->tap(cell(3));
    if (toTheBoard) {
      game->tap("CatalogueStickers");
      game->world.pressBackKey();
    } else {
      game->tap(cell(0));
    }
    // The locked sound and the clicks so far are dropped, so the clips checked below are those of
    // the two seconds that follow.
    game->takeSounds();
    // Two seconds is far more than the quarter second after which a note left alone is up, so one
    // still pending would show or speak by now.
    game->run(2);
    EXPECT_EQ(game->active("pnGame"), !toTheBoard);
    EXPECT_FALSE(game->active("LockedLetterNote"));
    for (const auto& clip : game->takeClips()) EXPECT_EQ(clip.find("letter_locked"), std::string::npos) << clip;
  }
}

TEST_F(CatalogueTest, ALockedLetterSoundsLockedThenShowsAndSaysWhichLetterToFinishFirst) {
  setStars(0, {3, 3, 3, 3});
  // Б lacks stars in two games, so it is the newest open letter and Д, cell 4, is locked.
  setStars(1, {3, 3, 1, 0});
  launch();
  openCatalogue();
  // Kept to show at the end that tapping a locked letter doesn't move the child's current level.
  int currentLevel = get("CurrentLevel");
  game->tap(cell(4));
  EXPECT_EQ(game->takeClips(), Strings{"Music/Sfx/locked"});
  EXPECT_FALSE(game->active("LockedLetterNote")) << "the note follows the locked sound";
  game->run(0.25f);
  ASSERT_TRUE(game->active("LockedLetterNote"));
  EXPECT_EQ(game->text("finishLetter"), "Б");
  EXPECT_EQ(game->text("opensLetter"), "В") << "finishing Б opens В, not the Д tapped";
  Strings passed;
  for (const PathGame& g : kPathGames) {
    // Inactive objects are searched too, so a null chip means there is none at all and not that it
    // is hidden. The comparison works both ways: a game on the path must have a chip and any other
    // must not.
    auto* chip = game->world.FindIncludingInactive(std::string("NoteGame") + g.launcher);
    ASSERT_EQ(chip != nullptr, g.onPath) << g.launcher << ": the note shows the games that open a letter";
    if (chip && chip->FindChild("NoteGamePassed")->activeSelf()) passed.push_back(g.launcher);
  }
  // Of the stars 3, 3, 1 and 0 only the two threes count as passed. The names come in the order of
  // kPathGames.
  EXPECT_EQ(passed, (Strings{"PathLauncher", "LetterLauncher"}));
  // That Б is to be finished first, then the task of the first game still to play at Б.
  EXPECT_EQ(game->takeClips(), Strings{"Music/Say/letter_locked/Б"});
  // The two clips are taken one frame apart, which pins their order: the letter first, then the
  // task.
  game->frame();
  EXPECT_EQ(game->takeClips(), Strings{"Music/Say/task_find_word/Б"});
  game->run(0.5f);
  EXPECT_TRUE(game->takeClips().empty());
  EXPECT_FALSE(game->active("pnGame"));
  EXPECT_EQ(get("CurrentLevel"), currentLevel);

  // The button leads to Б, the letter the note names, and not to the Д that was tapped.
  game->tap("finishButton");
  EXPECT_FALSE(game->active("LockedLetterNote"));
  EXPECT_TRUE(game->active("pnGame"));
  EXPECT_EQ(game->text("currentWord"), "Б");
}

TEST_F(CatalogueTest, TheBackKeyClosesTheNoteFirstAndThenTheCatalogue) {
  launch();
  openCatalogue();
  game->tap(cell(3));
  game->run(0.3f);
  ASSERT_TRUE(game->active("LockedLetterNote"));
  EXPECT_EQ(game->text("finishLetter"), "А");
  game->world.pressBackKey();
  // The key is pressed between frames, and the frame lets the menu act on it before the panels are
  // checked. One press closes one panel.
  game->frame();
  EXPECT_FALSE(game->active("LockedLetterNote"));
  EXPECT_TRUE(game->active("pnGameLevels"));
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("pnGameLevels"));
  EXPECT_TRUE(game->active("MainMenu"));
}

TEST_F(CatalogueTest, TheGridIsBuiltAfreshAtEachOpeningAndShowsStarsEarnedUnderTheGamePanel) {
  launch();
  game->tap("OpenLearningPath");
  // The stars are written while the letter panel is already open, so the cells can be right only
  // if they are filled when the catalogue opens.
  setStars(0, {3, 3, 3, 3});
  game->tap("pnGameCatalogue");
  EXPECT_TRUE(complete(0));
  EXPECT_FALSE(locked(1));
  // Leaving and coming back three times must not pile up rows: the count stays at 17.
  for (int i = 0; i < 3; ++i) {
    game->tap("cancelMenu");
    game->tap("OpenLearningPath");
  }
  EXPECT_EQ(rows(), 17);
}

TEST_F(CatalogueTest, TheLogoWalksThroughEveryLetterClipAndCelebratesAfterTheLast) {
  launch();
  openCatalogue();
  auto& logo = component<MainLogo>("MainLogo");
  // The fixture has clips for А Б В М.
  const std::vector<std::pair<const char*, engine::Color>> shown = {
      {"А", {1, 0, 0, 1}}, {"Б", {0, 0, 1, 1}}, {"В", {0, 0, 1, 1}}, {"М", {0, 0, 1, 1}}};
  // Each tap moves on by one clip, skipping letters that have none: after В comes М. The vowel А
  // is red and the consonants are blue.
  for (auto& [letter, colour] : shown) {
    game->tap("MainLogo");
    EXPECT_TRUE(game->active("letterBackground"));
    EXPECT_EQ(game->text("textItemText"), letter);
    EXPECT_EQ(game->color("textItemText"), colour) << letter;
    EXPECT_EQ(game->takeClips(), Strings{std::string("Music/") + letter});
  }
  // The fifth tap finds no letter left: it hides the letter, celebrates and sets the counter back
  // to 0, so the sixth starts from А again.
  game->tap("MainLogo");
  EXPECT_FALSE(game->active("letterBackground"));
  EXPECT_TRUE(component<engine::ParticleSystem>("LogoConfetti").isPlaying());
  EXPECT_EQ(game->takeClips(), Strings{"Music/Sfx/win"});
  EXPECT_EQ(logo.counter, 0);
  game->tap("MainLogo");
  EXPECT_EQ(game->text("textItemText"), "А");
}

TEST(GridAutoScroll, ScrollsToTheItemAndOneFurtherInTheRowsRightHalf) {
  engine::World world({"no-content", 1});
  auto& view = world.CreateObject("View");
  auto& scroll = view.AddComponent<engine::ScrollView>();
  auto& autoScroll = view.AddComponent<GridAutoScroll>();
  autoScroll.scrollRect = &scroll;
  struct Case {
    int index, count;
    float position;
  };
  // The position is index / count, with one added to the index in the right half. Of 33, item 15
  // gives 15/33 = 0.455 while item 16 already gives 17/33 = 0.515, and the last, 32, gives 33/33 =
  // 1.
  for (auto c : {Case{20, 33, 21 * 100.0f / 33 / 100}, Case{10, 33, 10 * 100.0f / 33 / 100}, Case{0, 33, 0},
                 Case{16, 33, 17 * 100.0f / 33 / 100}, Case{15, 33, 15 * 100.0f / 33 / 100}, Case{32, 33, 1},
                 Case{3, 4, 1}}) {
    autoScroll.StartAutoScroll(c.index, c.count);
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), c.position) << c.index << " of " << c.count;
  }
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 0);
  autoScroll.StartAutoScroll(20, 33);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.636f, 0.001f);
  autoScroll.StartAutoScroll(10, 33);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.303f, 0.001f);
  // A count of 0 gives no share to scroll to, so the position of the call before, 10/33, must
  // remain.
  autoScroll.StartAutoScroll(5, 0);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.303f, 0.001f) << "an empty row stays where it is";
}

}  // namespace
