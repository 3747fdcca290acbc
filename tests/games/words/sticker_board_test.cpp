// The sticker board: the places and the tray from the store, dragging with the sticker under the finger,
// sticking on first contact with its own place, going back to the tray, taps on stuck stickers, leaving
// the board, and the new stickers of a reward arriving on the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "engine/physics2d.h"
#include "engine/ui/image.h"
#include "games/words/StickerManager.h"
#include "menu/support/collection.h"

namespace {

using Strings = std::vector<std::string>;
using engine::Vec2;

// Stickers are numbered 0 to 4, so the value 5 itself is one past the last, as the test of the
// full collection uses it.
constexpr int kStickers = 5;    // in the fixture
// Positions are measured from the middle of the screen with y growing downward, so a negative
// height lies in the upper half.
constexpr float kAbove = -380;  // a height with no places, over which drags travel

// Fixture in which one number n ties everything together: the store keys, the piece, its object
// name and the place it belongs to. Where a piece is shows in its parent object: pieceContent for
// the tray, DragLayer under the finger, or the point inside its place.
class StickerBoardTest : public CollectionTest {
 protected:
  void open(std::initializer_list<int> earned, std::initializer_list<int> stuck = {}) {
    // The tests look at these keys with has(), so it is their presence that marks a sticker, not
    // the 0 stored in them. They are written before the launch, so the game starts with them in
    // the store.
    for (int n : earned) set("STICKER_OPEN" + std::to_string(n), 0);
    for (int n : stuck) set("STICKER_COMPLETED" + std::to_string(n), 0);
    launch();
    game->tap("OpenStickers");
    game->takeSounds();
  }
  StickerManager& board() { return component<StickerManager>("pnStickers"); }
  PuzzlePiece& piece(int n) { return *board().pieces().at(n); }
  std::string pieceName(int n) { return "PuzzlePiece" + std::to_string(n); }
  Vec2 place(int n) { return centre("PuzzleCorrectPlace" + std::to_string(n)); }
  // Back on the board from wherever its back or home button led.
  void reopen() {
    // Does nothing when the board is already open, so it can be called after any step. Otherwise
    // it goes from the letter's panel to the catalogue first, then uses the sticker button of the
    // screen it has reached.
    if (game->active("pnStickers")) return;
    if (game->active("pnGame")) game->tap("pnGameCatalogue");
    game->tap(game->active("pnGameLevels") ? "CatalogueStickers" : "OpenStickers");
  }
  bool inTray(int n) { return piece(n).gameObject().parent() == &game->object("pieceContent"); }
  // Stuck means three things at once: the piece hangs under its own place's point, reports itself
  // as correct and can no longer be dragged. Checking the parent alone would miss a piece that
  // still reacts to the finger.
  bool onPlace(int n) {
    // The first child of a place is the point that takes the sticker as its child.
    auto& point = *game->object("PuzzleCorrectPlace" + std::to_string(n)).child(0);
    return piece(n).gameObject().parent() == &point && piece(n).OnCorrectPlace() && !piece(n).CanDrag();
  }
  // The stickers waiting in the tray, left to right.
  std::vector<int> tray() {
    // Pairs sort by x first, which gives the order seen on screen and not the order of creation.
    // Unearned stickers also sit in the tray but are inactive, and are left out.
    std::vector<std::pair<float, int>> order;
    for (int n = 0; n < kStickers; ++n)
      if (inTray(n) && piece(n).gameObject().activeSelf()) order.push_back({centre(pieceName(n)).x, n});
    std::sort(order.begin(), order.end());
    std::vector<int> out;
    for (auto& [x, n] : order) out.push_back(n);
    return out;
  }
  // From the sticker up over the board, across, and down onto the point.
  void dragTo(int n, Vec2 target, bool letGo = true) {
    Vec2 from = centre(pieceName(n));
    dragThrough(from, {{from.x, kAbove}, {target.x, kAbove}, target}, letGo);
  }
};

TEST_F(StickerBoardTest, EveryPlaceShowsAndOnlyEarnedStickersWaitInTheTrayInOrder) {
  for (int n : {0, 1, 3, 4}) set("STICKER_OPEN" + std::to_string(n), 0);
  set("STICKER_COMPLETED3", 0);
  launch();
  set("ActiveWordLvlPn", 1);
  // The hand-over key was set between the launch and this tap, so it is the opening of the board
  // that has to clear it.
  game->tap("OpenStickers");
  EXPECT_EQ(board().places().size(), 5u);
  for (int n = 0; n < kStickers; ++n)
    EXPECT_TRUE(game->active("PuzzleCorrectPlace" + std::to_string(n))) << n;
  EXPECT_EQ(tray(), (std::vector<int>{0, 1, 4}));
  EXPECT_FALSE(piece(2).gameObject().activeSelf()) << "not earned yet";
  EXPECT_TRUE(onPlace(3)) << "stuck on an earlier visit";
  // A stuck piece has its collider switched off, so it takes no further part in contacts.
  EXPECT_FALSE(piece(3).collider2D->enabled());
  EXPECT_FALSE(game->active("textEmpty"));
  EXPECT_EQ(get("GameCatalog"), 1);
  EXPECT_EQ(get("ActiveWordLvlPn", -1), 0) << "the hand-over keys are cleared on entry";
}

TEST_F(StickerBoardTest, WithNoStickerWaitingTheTrayShowsItsNote) {
  open({});
  EXPECT_TRUE(game->active("textEmpty"));
  EXPECT_TRUE(tray().empty());
  game->world.pressBackKey();
  game->frame();
  store.DeleteAll();
  // Sticker 2 is earned but already on its place, so nothing waits and the note shows just as with
  // no sticker at all.
  open({2}, {2});
  EXPECT_TRUE(game->active("textEmpty"));
  EXPECT_TRUE(onPlace(2));
}

TEST_F(StickerBoardTest, PicturesKeepTheirProportionsWithTheLongerSideAtTheBoardsSize) {
  open({0, 1, 2});
  // The longer side becomes 150 and the other follows in proportion: a picture twice as wide as
  // high gives 150 by 75. The place is fitted in the same way, so that piece and place match.
  EXPECT_EQ(game->object(pieceName(0)).rect.size, (Vec2{150, 75})) << "wide";
  EXPECT_EQ(game->object(pieceName(1)).rect.size, (Vec2{75, 150})) << "tall";
  EXPECT_EQ(game->object(pieceName(2)).rect.size, (Vec2{150, 150})) << "square";
  EXPECT_EQ(game->object("PuzzleCorrectPlace0").rect.size, (Vec2{150, 75}));
  // Without a known size there is no proportion to work from, and the result is the full square,
  // the same as for no sprite at all.
  engine::Sprite unknown;  // no size read from its file
  EXPECT_EQ(board().fittedSize(&unknown), (Vec2{150, 150}));
  EXPECT_EQ(board().fittedSize(nullptr), (Vec2{150, 150}));
}

TEST_F(StickerBoardTest, TheStickerFollowsTheFingerAndSticksAtTheFirstTouchOfItsPlace) {
  set("StickerCount", 1);
  open({0, 1});
  Vec2 from = centre(pieceName(0)), target = place(0);
  // The press lands on the centre of the sticker, so from here on its centre should coincide with
  // the finger, within the half unit allowed below.
  press(from);
  Vec2 at = from;
  // Across a wrong place on the way: place 1 does nothing to sticker 0.
  std::vector<Vec2> path{place(1), {place(1).x, kAbove}, {target.x, kAbove}};
  for (Vec2 to : path)
    for (int s = 1; s <= 10; ++s) {
      moveTo(at + (to - at) * (s / 10.0f));
      Vec2 c = centre(pieceName(0));
      ASSERT_NEAR(c.x, (at + (to - at) * (s / 10.0f)).x, 0.5f);
      ASSERT_NEAR(c.y, (at + (to - at) * (s / 10.0f)).y, 0.5f);
      ASSERT_TRUE(game->active(pieceName(0) + "/outlinePn"));
      ASSERT_FALSE(piece(0).OnCorrectPlace());
    }
  // The descent goes in fortieths of the way. The counter is raised before each move, so the first
  // goes to 1/40 and the fortieth to the middle of the place. Leaving the loop with fewer than 40
  // moves therefore means that the sticker stuck before the finger reached the middle.
  at = path.back();
  // Down towards its place until it sticks, without letting go.
  int moves = 0;
  while (!piece(0).OnCorrectPlace() && moves++ < 40) moveTo(at + (target - at) * (moves / 40.0f));
  ASSERT_TRUE(onPlace(0));
  EXPECT_LT(moves, 40) << "it sticks on contact, before it reaches the middle";
  EXPECT_FALSE(game->active(pieceName(0) + "/outlinePn"));
  EXPECT_TRUE(has("STICKER_COMPLETED0"));
  EXPECT_EQ(get("PlacedStickers"), 1);
  EXPECT_EQ(tray(), std::vector<int>{1}) << "the tray closes up";
  // The finger is still down and moves away before it lifts. The piece must ignore both, since
  // sticking has already ended its drag.
  moveTo(target + Vec2{300, 0});
  release(target + Vec2{300, 0});
  EXPECT_TRUE(onPlace(0)) << "stuck for good";
  auto sounds = game->takeSounds();
  Strings clips;
  for (auto& s : sounds) clips.push_back(s.clip);
  // The order is the pick-up click, the sticker's name and the sound for a correct place. A drop
  // in the wrong spot gives just the click and the wrong sound, so the name belongs to the
  // sticking.
  EXPECT_EQ(clips, (Strings{"Music/Sfx/click", "Stickers/0", "Music/Sfx/correct"}));
  game->run(0.4f);
  EXPECT_EQ(game->takeClips(), Strings{"Stickers/0_sound"}) << "its sound once its name is said";
  game->world.pressBackKey();
  game->frame();
  // Placed stickers over counted ones. Two stickers were opened for this test but StickerCount was
  // set to 1, so the second figure comes from that key and not from the number of open stickers.
  EXPECT_EQ(game->text("stickerCountTxt"), "1/1");
}

TEST_F(StickerBoardTest, DroppedOffItsPlaceAStickerSaysWrongAndGoesBackToItsSlot) {
  open({0, 1, 2});
  std::vector<Vec2> drops;
  // Every place except the sticker's own, followed by two points given as plain coordinates.
  for (int n : {0, 2, 3, 4}) drops.push_back(place(n));
  drops.push_back({0, 0});
  drops.push_back({-900, 300});
  for (Vec2 drop : drops) {
    SCOPED_TRACE(std::to_string(drop.x) + "," + std::to_string(drop.y));
    dragTo(1, drop);
    EXPECT_EQ(game->takeClips(), (Strings{"Music/Sfx/click", "Music/Sfx/wrong"}));
    EXPECT_TRUE(inTray(1));
    EXPECT_TRUE(piece(1).CanDrag());
    // Sticker 1 has to return between 0 and 2; going to the end of the tray would give 0, 2, 1.
    EXPECT_EQ(tray(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(game->active(pieceName(1) + "/outlinePn"));
  }
  EXPECT_EQ(get("PlacedStickers"), 0);
  EXPECT_FALSE(has("STICKER_COMPLETED1"));
}

TEST_F(StickerBoardTest, APlaceTakesOnlyItsOwnStickerEvenOnceItIsFilled) {
  open({0, 1});
  dragTo(0, place(0));
  ASSERT_TRUE(onPlace(0));
  // The place is already filled by its own sticker. The second one must not join it, so its point
  // keeps a single child.
  dragTo(1, place(0));
  EXPECT_TRUE(inTray(1));
  EXPECT_EQ(game->object("PuzzleCorrectPlace0").child(0)->childCount(), 1);
  // A refused sticker is not spoiled by the attempt: taken to its own place it sticks, and the
  // count reaches 2.
  dragTo(1, place(1));
  EXPECT_TRUE(onPlace(1));
  EXPECT_EQ(get("PlacedStickers"), 2);
}

TEST_F(StickerBoardTest, ADragThatLeavesTheWindowKeepsTheStickerInReachAndBringsItBack) {
  open({0});
  Vec2 from = centre(pieceName(0));
  // The finger ends far outside the screen and is still down, so the sticker is examined in the
  // middle of the drag.
  dragThrough(from, {{from.x, kAbove}, {3000, -2000}}, false);
  Vec2 c = centre(pieceName(0));
  // Half of a screen 1920 by 1080: the sticker's centre is held inside these limits while the
  // finger is beyond them.
  EXPECT_LE(std::abs(c.x), 960);
  EXPECT_LE(std::abs(c.y), 540);
  game->takeSounds();
  // Letting go out there has to end the drag like any other wrong drop.
  release({3000, -2000});
  EXPECT_EQ(game->takeClips(), Strings{"Music/Sfx/wrong"});
  EXPECT_TRUE(inTray(0));
}

TEST_F(StickerBoardTest, ATapOnAStuckStickerSaysItsNameThenItsSound) {
  // For each sticker, the clips expected right at the tap and those expected within the next 0.4
  // s, once the name has been said.
  struct Case {
    int sticker;
    Strings first, after;
  };
  const std::vector<Case> cases = {{0, {"Stickers/0"}, {"Stickers/0_sound"}},
                                   {3, {"Stickers/3"}, {}},  // its sound file is missing
                                   {4, {}, {}}};             // no name, no sound
  for (auto& c : cases) {
    // Each case starts from an empty store, otherwise the stickers of the case before would still
    // be stuck.
    store.DeleteAll();
    open({c.sticker}, {c.sticker});
    game->tap(pieceName(c.sticker));
    EXPECT_EQ(clipsFrom("pnStickers"), c.first) << c.sticker;
    game->run(0.4f);
    EXPECT_EQ(clipsFrom("pnStickers"), c.after) << c.sticker;
  }
  // Right after sticking taps wait half a second; taps on stickers in the tray do nothing.
  store.DeleteAll();
  open({0, 1});
  game->tap(pieceName(1));
  dragTo(0, place(0));
  game->takeSounds();
  game->tap(pieceName(0));
  EXPECT_EQ(game->takeClips(), Strings{}) << "within half a second of sticking";
  // Ends the half second in which taps are ignored. The sounds that followed the sticking are then
  // dropped, so the last check sees the tap alone.
  game->run(0.5f);
  game->takeSounds();
  game->tap(pieceName(0));
  EXPECT_EQ(game->takeClips(), Strings{"Stickers/0"});
}

TEST_F(StickerBoardTest, EachOpeningBuildsTheBoardOnceAfresh) {
  open({0, 1});
  // The drag stays unfinished, with the piece on DragLayer when the board closes. The openings
  // that follow must not leave that piece behind or build it twice.
  dragTo(0, {place(0).x, kAbove}, false);  // closed in the middle of a drag
  for (int i = 0; i < 3; ++i) {
    game->world.pressBackKey();
    game->frame();
    game->tap("OpenStickers");
  }
  // This release belongs to the drag begun before the first closing and must leave the new board
  // untouched.
  release({0, 0});
  game->frame();
  int places = 0, pieces = 0;
  // Objects marked destroyed can still be listed as children; adding the negated flag counts the
  // live ones. All five pieces exist, although just the two earned ones are active.
  for (auto& child : game->object("correctPuzzleContent").children()) places += !child->destroyed();
  for (auto& child : game->object("pieceContent").children()) pieces += !child->destroyed();
  EXPECT_EQ(places, kStickers);
  EXPECT_EQ(pieces, kStickers);
  EXPECT_EQ(game->object("DragLayer").childCount(), 0);
  EXPECT_EQ(tray(), (std::vector<int>{0, 1}));
}

TEST_F(StickerBoardTest, BackClosesOverTheCatalogueAndHomeReloadsOntoIt) {
  open({0});
  game->tap("StickersBack");
  game->tap("OpenLearningPath");
  game->tap("pnGameCatalogue");
  game->tap("CatalogueStickers");
  ASSERT_TRUE(game->active("pnStickers"));
  EXPECT_TRUE(game->active("pnGameLevels")) << "the board lies over the catalogue";
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("pnStickers"));
  EXPECT_TRUE(game->active("pnGameLevels"));
  // The fallback of -1 tells a stored 0 from a missing key. Back has cleared GameCatalog, while
  // the home button below leaves it at 1, which lets the reloaded menu open the catalogue.
  EXPECT_EQ(get("GameCatalog", -1), 0);

  game->tap("CatalogueStickers");
  game->tap("StickersHome");
  EXPECT_EQ(get("GameCatalog"), 1);
  game->frame();
  EXPECT_TRUE(game->active("pnGameLevels")) << "the reloaded menu reopens the catalogue";
  EXPECT_FALSE(game->active("pnStickers"));
}

TEST_F(StickerBoardTest, TheRewardCardsOwlSaysWhatItShows) {
  set("PassGameCount", 4);
  launch();
  ASSERT_TRUE(game->active("pnNewStickers"));
  // Empties what has been said so far, so that the next check holds the answer to the help button
  // alone.
  game->takeSaid();
  game->tap("NewStickersHelp");
  game->run(0.5f);
  EXPECT_EQ(game->takeSaid(), Strings{"Music/Say/new_sticker"});
}

TEST_F(StickerBoardTest, ARewardShowsItsNewStickerArrivingAndSaysSoAfterTheJingle) {
  set("PassGameCount", 4);
  set("LAST_OPEN_STICKER", 2);
  launch();
  // LAST_OPEN_STICKER held 2 and sticker 2 is the one opened, so the key names the next sticker to
  // give and not the last one given. The picture on the card is checked against the same index.
  EXPECT_TRUE(has("STICKER_OPEN2"));
  ASSERT_TRUE(game->active("pnNewStickers"));
  EXPECT_EQ(game->takeClips(), Strings{"Music/Sfx/jingle"});
  // The 1 in this name is the slot on the card, not the number of the sticker.
  auto& slot = component<engine::Image>("NewSticker1");
  EXPECT_EQ(slot.sprite, board().stickers[2].complete);
  // The clips come in turn: the jingle at once, the prompt within the first second and the
  // sticker's name within the next 0.8 s. Each check empties the queue, so a clip that came too
  // early would show up in the list before.
  game->run(1.0f);
  EXPECT_EQ(game->takeClips(), Strings{"Music/Prompts/new_sticker"});
  game->run(0.8f);
  EXPECT_EQ(game->takeClips(), Strings{"Stickers/2"});

  game->tap("NewStickersGo");
  EXPECT_FALSE(game->active("pnNewStickers"));
  EXPECT_TRUE(game->active("pnStickers"));
  EXPECT_EQ(tray(), std::vector<int>{2});
}

// A child who puts the card away before the sticker has flown still sees it counted, on every counter.
TEST_F(StickerBoardTest, ARewardPutAwayBeforeItFliesIsCountedAtOnce) {
  // Three ways to put the card away: on to the board, the close button and the back key. All must
  // give the same count.
  for (const char* how : {"NewStickersGo", "NewStickersClose", "back"}) {
    store.DeleteAll();
    set("PassGameCount", 4);
    launch();
    ASSERT_TRUE(game->active("pnNewStickers")) << how;
    EXPECT_EQ(game->text("stickerCountTxt"), "") << "not counted before it lands";
    // Half a second is well before the flight, since the name of the sticker, which comes first,
    // is not said within the first second.
    game->run(0.5f);
    // Made into a string so that the texts are compared; two char pointers would be compared by
    // address.
    if (std::string(how) == "back")
      game->world.pressBackKey();
    else
      game->tap(how);
    game->frame();
    EXPECT_FALSE(game->active("pnNewStickers")) << how;
    EXPECT_EQ(game->text("stickerCountTxt"), "0/1") << how;
    // The main menu's text and the badge are separate counters, and both have to show none placed
    // out of one counted.
    EXPECT_EQ(game->menu().stickerCountBadge->text, "0/1") << how;
  }
}

// The path has more rewards than the collection has stickers: once all are open, a reward counts none.
TEST_F(StickerBoardTest, AFullCollectionCountsNoStickerMore) {
  set("PassGameCount", 4);
  set("LAST_OPEN_STICKER", kStickers);
  set("StickerCount", kStickers);
  launch();
  // No card and no sound, and no key for sticker 5, which would lie past the end of the
  // collection. The count of passed games still goes back to 0, as the last line checks.
  EXPECT_FALSE(game->active("pnNewStickers"));
  EXPECT_EQ(game->takeClips(), Strings{});
  EXPECT_EQ(get("StickerCount"), kStickers);
  EXPECT_EQ(get("LAST_OPEN_STICKER"), kStickers);
  EXPECT_FALSE(has("STICKER_OPEN" + std::to_string(kStickers)));
  EXPECT_EQ(get("PassGameCount", -1), 0);
}

// Once the card has said the new sticker, its picture flies along a bow into the sticker counter of the
// screen under it (the catalogue's), shrinking, and counts itself in there as it lands.
TEST_F(StickerBoardTest, ARewardedStickerFliesIntoTheCounterWithItsClip) {
  set("PassGameCount", 4);
  set("LAST_OPEN_STICKER", 2);
  set("GameCatalog", 1);
  set("GameCatalogHome", 1);  // the catalogue alone
  launch();
  ASSERT_TRUE(game->active("pnNewStickers"));
  EXPECT_FALSE(game->active("StickerBadge")) << "nothing counted before the sticker lands";
  game->run(1.0f);
  EXPECT_EQ(clipsFrom("pnNewStickers"), Strings{"Music/Prompts/new_sticker"});
  game->run(0.8f);
  EXPECT_EQ(clipsFrom("pnNewStickers"), Strings{"Stickers/2"});
  // Brings the time since launch to 2.25 s, by when the name is over and the flight has begun.
  game->run(0.45f);
  auto& flyer = game->object("FlyingSticker1");
  ASSERT_TRUE(flyer.activeInHierarchy()) << "the name is said: the sticker flies";
  EXPECT_EQ(component<engine::Image>("FlyingSticker1").sprite, board().stickers[2].complete);
  EXPECT_FALSE(game->active("NewStickersCard"));
  const Vec2 counter = centre("CatalogueStickers");
  Vec2 at = flyer.worldCenter();
  float scale = flyer.rect.localScale.x;
  int frames = 0;
  // Follows the flight frame by frame until the panel closes; the limit of 200 frames ends the
  // loop if it never does. The small margins in the checks absorb rounding, so standing still
  // passes but moving back or growing does not.
  while (game->active("pnNewStickers") && frames++ < 200) {
    game->frame();
    Vec2 now = flyer.worldCenter();
    EXPECT_GE(now.x, at.x - 0.01f) << "towards the counter, frame " << frames;
    EXPECT_LE(flyer.rect.localScale.x, scale + 1e-4f) << "shrinking, frame " << frames;
    at = now;
    scale = flyer.rect.localScale.x;
  }
  // The position and scale are those read in the last frame of the loop, the one in which the
  // panel closed, so they describe the landing itself.
  EXPECT_LT(std::hypot(at.x - counter.x, at.y - counter.y), 40) << "it lands on the counter";
  EXPECT_LT(scale, 0.5f);
  EXPECT_FALSE(game->active("pnNewStickers"));
  EXPECT_TRUE(game->active("StickerBadge"));
  EXPECT_EQ(game->text("stickerCountBadge"), "0/1");
}

// The win that opens a letter usually brings a sticker too: the new letter first, the sticker after it.
TEST_F(StickerBoardTest, TheNewLetterIsShownBeforeTheStickerComes) {
  // Three stars in each of the four results of letter 0 open the next letter, and the passed games
  // bring a sticker in the same launch, so two cards compete for the screen.
  setStars(0, {3, 3, 3, 3});
  set("PassGameCount", 4);
  set("GameCatalog", 1);
  launch();
  EXPECT_TRUE(game->active("pnNewLetter"));
  EXPECT_FALSE(game->active("pnNewStickers"));
  EXPECT_EQ(game->takeClips(), Strings{"Music/Sfx/jingle"});
  // Long enough for the letter's card to go away by itself; the sticker's card follows without a
  // tap.
  game->run(3.6f);
  EXPECT_FALSE(game->active("pnNewLetter"));
  EXPECT_TRUE(game->active("pnNewStickers"));
  game->run(0.5f);
  EXPECT_EQ(clipsFrom("pnNewStickers"), Strings{"Music/Prompts/new_sticker"}) << "the jingle is over by now";
}

// A child drags, taps and leaves in every order: each sticker is always in the tray, on its own place or
// under the finger, the store agrees with the board, and nothing is ever counted twice.
TEST_F(StickerBoardTest, RandomDragsTapsAndVisitsKeepEveryStickerWhereItBelongs) {
  const unsigned seed = testSeed();
  std::mt19937 random(seed);
  // One sticker of each kind to begin with: 2 is already stuck, 4 is never earned, and 0, 1 and 3
  // can be played.
  open({0, 1, 2, 3}, {2});
  std::vector<std::string> steps;
  // Gives a number from 0 to n - 1.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto point = [&] {
    // From -1200 to 1199 across and -700 to 699 down, which reaches past the 960 by 540 half
    // screen, so some drags and taps end outside it.
    return Vec2{static_cast<float>(pick(2400)) - 1200, static_cast<float>(pick(1400)) - 700};
  };
  for (int step = 0; step < 1000; ++step) {
    std::ostringstream what;
    // Seven equally likely values, two of them for dragging, so drags come up twice as often as
    // any other step.
    switch (pick(7)) {
      case 0:
      case 1: {
        int n = pick(kStickers);
        // An unearned sticker is inactive and cannot be picked up; the step then does nothing and
        // is logged as an empty line.
        if (!piece(n).gameObject().activeInHierarchy()) break;
        Vec2 to = pick(2) ? place(pick(kStickers)) : point();
        what << "drag " << n << " to " << to.x << "," << to.y;
        // One drag in five ends with the finger still down, so the steps after it, closing the
        // board included, run in the middle of a drag.
        dragTo(n, to, pick(5) != 0);
        break;
      }
      case 2: {
        int n = pick(kStickers);
        what << "tap " << n;
        if (piece(n).gameObject().activeInHierarchy())
          press(centre(pieceName(n))), release(centre(pieceName(n)));
        break;
      }
      case 3:
        what << "pause";
        game->run(static_cast<float>(pick(60)) / 100);
        break;
      case 4:
        what << "tap " << point().x;
        {
          Vec2 p = point();
          press(p);
          release(p);
        }
        break;
      case 5:
        what << "back";
        game->world.pressBackKey();
        game->frame();
        break;
      default:
        what << "release";
        // Often comes with no drag under way, and must then change nothing.
        release(point());
    }
    steps.push_back(what.str());
    if (steps.size() > 8) steps.erase(steps.begin());
    // Checked before the board is reopened, while a tap that reached the screen beneath would
    // still have its note showing.
    ASSERT_FALSE(game->active("LockedLetterNote")) << "a tap went through the board; seed " << seed << "\n"
                                                   << testing::PrintToString(steps);
    // A step may have closed the board, so it is opened again before the stickers are examined.
    // This also means that a closing is followed by a check of the rebuilt board.
    reopen();
    ASSERT_TRUE(game->active("pnStickers")) << "seed " << seed << "\n" << testing::PrintToString(steps);
    int stuck = 0;
    for (int n = 0; n < kStickers; ++n) {
      bool earned = has("STICKER_OPEN" + std::to_string(n)) || has("STICKER_COMPLETED" + std::to_string(n));
      bool dragging = piece(n).gameObject().parent() == &game->object("DragLayer");
      // Three cases in order: an unearned sticker lies inactive in the tray, a stuck one has its
      // key in the store, and any other is in the tray or under the finger and can still be
      // dragged.
      bool ok = !earned      ? inTray(n) && !piece(n).gameObject().activeSelf()
                : onPlace(n) ? has("STICKER_COMPLETED" + std::to_string(n))
                             : (inTray(n) || dragging) && piece(n).CanDrag();
      stuck += onPlace(n);
      ASSERT_TRUE(ok) << "sticker " << n << " misplaced; seed " << seed << ", last steps:\n"
                      << testing::PrintToString(steps);
    }
    // Sticker 2 was marked as stuck in the store without being counted, so PlacedStickers stays
    // one behind the pieces on the board. A sticker counted twice, or placed without being
    // counted, breaks the equality.
    ASSERT_EQ(get("PlacedStickers") + 1, stuck) << "seed " << seed << "\n" << testing::PrintToString(steps);
  }
}

}  // namespace
