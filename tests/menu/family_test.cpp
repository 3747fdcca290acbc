// A family of children on the real scene: «Кто играет?» at a start with two or more, each child's progress
// in their own store across switches, the parents' lock in front of every family control, removal to the
// folder's aside and back by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources.h"
#include "menu/WhoPlays.h"
#include "menu/support/family_game.h"

namespace {

namespace fs = std::filesystem;

// Every key the landed game wrote to its store as a child played (the store of tests/fixtures/core),
// but the first start, which is the family's.
const char* const kGameKeys[] = {
    // stars and letters won in order, of each of the four games
    "PathGame0", "PathGame1", "PathGameLastLvl", "ItemLetterGame0", "ItemLetterGame1",
    "ItemLetterGameLastLvl", "FindWordGame0", "FindWordGame1", "FindWordGameLastLvl", "ScratchGame0",
    "ScratchGame1", "ScratchGameLastLvl",
    // the learning path
    "AllStarCount", "AllLevelsPassed", "PassGameCount", "CurrentLevel", "FirstLetterPassed",
    "ProgressToReview", "LetterБ",
    // stickers and the sticker board
    "StickerCount", "PlacedStickers", "LAST_OPEN_STICKER", "STICKER_OPEN0", "STICKER_OPEN1",
    "STICKER_COMPLETED0",
    // the alphabet's voicing and the trainer's text
    "ZvukType", "TrainerText"};

TEST_F(FamilyMenuTest, EveryKeyAGameWritesStaysWithTheChildWhoPlayedIt) {
  // The landed store is put in the folder before the family opens, so it becomes the store of
  // child 0.
  fs::copy_file(BUKVA_FIXTURES "/core/landed_prefs.sqlite", folder.file("prefs.sqlite"));
  openFamily();
  family->firstStartSeen();  // the splash of this run is over
  const auto first = valuesOf(storeOf(0));
  // Every listed key must be in the fixture first, or the comparisons below would have nothing to
  // compare with.
  for (const char* key : kGameKeys) ASSERT_TRUE(first.count(key)) << key;
  family->add("Аня", 3);
  launchAsItIs();
  ASSERT_TRUE(game->active("pnWhoPlays"));
  game->tap("WhoPlaysChild1");
  game->run(3);
  ASSERT_EQ((*family)->chosen(), 1);
  ASSERT_FALSE(game->active("pnWhoPlays"));
  // Аня's store is new, so reading any of these keys must not give the first child's value.
  for (const char* key : kGameKeys) EXPECT_NE(playing().Get(key), first.at(key)) << key;

  game->tap("OpenLearningPath");
  // A won round is written to the store of the child who plays: PathGame0 becomes 3 for Аня, while
  // the first child's values stay equal to the copy taken at the start.
  winGame(PathGameId::Path);
  game->run(3);
  playing().SetString("TrainerText", "АНЯ");
  EXPECT_EQ(playing().GetInt("PathGame0"), 3);
  EXPECT_EQ(valuesOf(storeOf(0)), first);
  // A focus lost and regained writes Аня's play time so far, as the switch would.
  game->world.focusChanged(false);
  game->world.focusChanged(true);
  // Taken after the play time is written. A copy from before would differ from the store once the
  // switch wrote that time, though no game had touched it.
  const auto second = valuesOf(storeOf(1));

  // The switch is called directly, without the screen, and brings back each of the first child's
  // values.
  game->call("Family", "Choose", {0});
  game->run(1);
  for (const char* key : kGameKeys) EXPECT_EQ(playing().Get(key), first.at(key)) << key;
  EXPECT_EQ(valuesOf(storeOf(1)), second);
  relaunch();
  EXPECT_EQ(valuesOf(storeOf(1)), second);
  EXPECT_EQ(storeOf(1).GetString("TrainerText"), "АНЯ");
}

TEST_F(FamilyMenuTest, TwoChildrenAreAskedWhoPlaysAtEveryStartAndOneGoesStraightIn) {
  openFamily();
  family->firstStartSeen();
  // With one child there is nobody to choose between, so the menu opens at once with the child's
  // picture in its corner.
  launchAsItIs();
  EXPECT_FALSE(game->active("pnWhoPlays"));
  EXPECT_TRUE(game->active("PlayingChild"));

  family->add("Ваня", 5);
  relaunch();
  game->run(0.5f);
  ASSERT_TRUE(game->active("pnWhoPlays"));
  EXPECT_EQ(game->takeSaid(), std::vector<std::string>{"Music/Say/who_plays"});
  game->run(5);
  game->tap("WhoPlaysChild1");
  game->run(0.2f);
  // The greeting follows the tap on the card, and the screen is checked only after three more
  // seconds, when it has closed.
  EXPECT_EQ(game->takeSaid(), std::vector<std::string>{"Music/Say/hello_child/Ваня"});
  game->run(3);
  EXPECT_EQ((*family)->chosen(), 1);
  EXPECT_FALSE(game->active("pnWhoPlays"));

  // The choice is kept across a start, but the question is still asked. Back then leaves the
  // screen with the same child playing.
  relaunch();
  EXPECT_TRUE(game->active("pnWhoPlays"));
  EXPECT_EQ((*family)->chosen(), 1);
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("pnWhoPlays"));
  EXPECT_EQ((*family)->chosen(), 1);

  // The picture in the menu's corner asks again; a name the content does not speak gets the greeting.
  (*family)->setName(0, "Зоряна");
  game->tap("PlayingChild");
  ASSERT_TRUE(game->active("pnWhoPlays"));
  // The question spoken on opening is dropped, so the list checked next holds the greeting alone.
  game->takeSaid();
  game->tap("WhoPlaysChild0");
  game->run(0.2f);
  EXPECT_EQ(game->takeSaid(), std::vector<std::string>{"Music/Say/hello"});
  game->run(3);
  EXPECT_EQ((*family)->chosen(), 0);
}

TEST(WhoPlaysGreeting, SaysTheNamesTheContentSpeaksWithOrWithoutTheirЁAndGreetsTheOthersWithoutOne) {
  engine::Resources content(BUKVA_CONTENT_DIR);
  struct Case {
    const char* name;
    const char* clip;
  };
  // A name typed with Е finds the clip recorded with Ё: Артем gives Артём. An unknown or empty
  // name gets the plain greeting, and so does one with path parts such as ../Аня, although Аня
  // alone has a clip.
  for (Case c : {Case{"Аня", "Music/Say/hello_child/Аня"}, Case{"Артём", "Music/Say/hello_child/Артём"},
                 Case{"Артем", "Music/Say/hello_child/Артём"}, Case{"Алена", "Music/Say/hello_child/Алёна"},
                 Case{"Зоряна", "Music/Say/hello"}, Case{"", "Music/Say/hello"},
                 Case{"../Аня", "Music/Say/hello"}, Case{"Аня/..", "Music/Say/hello"}})
    EXPECT_EQ(WhoPlays::greetingClip(c.name, content), c.clip) << c.name;
}

TEST_F(FamilyMenuTest, TheParentsLockStandsInFrontOfEveryFamilyControl) {
  openFamily();
  family->firstStartSeen();
  family->add("", 2);
  launchAsItIs();
  // Controls of each family panel: the list of children, the pictures, the name's keyboard and the
  // question before a reset or removal. The digits are a child's place or a picture's number,
  // counted from 0.
  const char* controls[] = {"FamilyAdd",     "FamilyPicture0",  "FamilyName1",      "FamilyReset0",
                            "FamilyRemove1", "FamilyCardClose", "ChildPicture4",    "NameKeyА",
                            "NameErase",     "NameDone",        "FamilyConfirmYes", "FamilyConfirmNo"};
  // It asks whether a tap would reach the control, and is run before the lock, after a hold that
  // was too short and after the panel is closed.
  auto noneReachable = [&](const char* when) {
    for (const char* control : controls) EXPECT_FALSE(reachable(control)) << control << " " << when;
  };
  noneReachable("before the lock");

  // 1.3 seconds is too short and only brings the words for parents, while the 1.5 seconds further
  // down opens the panel.
  holdLock(1.3f);
  EXPECT_FALSE(game->active("pnFamily"));
  EXPECT_EQ(game->takeSaid().back(), "Music/Say/for_parents");
  noneReachable("after a short hold");

  auto at = game->object("FamilyLock").worldCenter();
  game->world.input().pointerDown(at);
  game->run(0.8f);
  // Back comes 0.8 seconds into the hold. The finger stays down for 1.8 seconds in all, longer
  // than the lock needs, but the hold was broken and doesn't count.
  game->world.pressBackKey();
  game->run(1);
  game->world.input().pointerUp(at);
  game->frame();
  EXPECT_FALSE(game->active("pnFamily"));
  EXPECT_TRUE(game->active("pnWhoPlays"));  // Back only let go of the lock
  ASSERT_TRUE(reachable("FamilyLock"));

  holdLock(1.5f);
  ASSERT_TRUE(game->active("pnFamily"));
  // Only the controls of the panel itself are asked for here, since the pictures, the keyboard and
  // the question open from it later.
  for (const char* control : {"FamilyAdd", "FamilyPicture0", "FamilyName1", "FamilyReset0", "FamilyRemove1"})
    EXPECT_TRUE(reachable(control)) << control;
  game->tap("FamilyCardClose");
  noneReachable("after closing");
}

TEST_F(FamilyMenuTest, APictureAndANameAreChosenByTappingAndNoTwoChildrenShareAPicture) {
  openFamily();
  family->firstStartSeen();
  launchAsItIs();
  game->tap("PlayingChild");
  holdLock(1.6f);
  game->tap("FamilyAdd");
  ASSERT_TRUE(game->active("pnChildPicture"));
  EXPECT_FALSE(game->interactable("ChildPicture0"));  // the first child's
  // A picture already taken doesn't react: no child is added, and the picture panel must stay open
  // for the next tap.
  game->tap("ChildPicture0");
  EXPECT_EQ((*family)->children().size(), 1u);
  // Choosing the picture is what adds the child. The name is asked for afterwards, so for a while
  // the new child has none.
  game->tap("ChildPicture7");
  ASSERT_EQ((*family)->children().size(), 2u);
  EXPECT_EQ((*family)->children()[1].picture, 7);
  ASSERT_TRUE(game->active("pnChildName"));
  // М, А, Ш, Ш less the one erased is МАШ, and the key F adds А. The name shows as Маша, with only
  // its first letter a capital.
  for (const char* key : {"NameKeyМ", "NameKeyА", "NameKeyШ", "NameKeyШ"}) game->tap(key);
  game->tap("NameErase");
  game->world.input().keyDown(engine::Key::F);  // А where a Russian keyboard has it
  game->frame();
  EXPECT_EQ(game->text("ChildNameText"), "Маша");
  game->tap("NameDone");
  EXPECT_EQ((*family)->children()[1].name, "Маша");
  EXPECT_EQ(game->text("FamilyNameText1"), "Маша");

  // The same rule for a child already in the family: the other child's picture 7 can't be taken, a
  // free one can.
  game->tap("FamilyPicture0");
  EXPECT_FALSE(game->interactable("ChildPicture7"));
  game->tap("ChildPicture11");
  EXPECT_EQ((*family)->children()[0].picture, 11);
  // The family is read again from its folder, so the picture and the name must have been stored
  // without a separate save.
  family->reopen();
  EXPECT_EQ((*family)->children()[0].picture, 11);
  EXPECT_EQ((*family)->children()[1].name, "Маша");
}

TEST_F(FamilyMenuTest, RemovalAsksFirstKeepsTheStoreAsideAndPutBackByHandTheChildReturns) {
  openFamily();
  family->firstStartSeen();
  family->add("Ваня", 5);
  storeOf(1).SetInt("AllStarCount", 9);
  // Saved so that the 9 stars are in the store's file, which is what is moved aside and back
  // below.
  storeOf(1).Save();
  storeOf(0).SetInt("AllStarCount", 4);
  launchAsItIs();
  holdLock(1.6f);
  game->tap("FamilyRemove1");
  ASSERT_TRUE(game->active("pnFamilyConfirm"));
  // No leaves both children in place, and the question has to be asked again before Yes removes
  // one.
  game->tap("FamilyConfirmNo");
  EXPECT_EQ((*family)->children().size(), 2u);
  game->tap("FamilyRemove1");
  game->tap("FamilyConfirmYes");
  EXPECT_EQ((*family)->children().size(), 1u);
  EXPECT_FALSE(game->interactable("FamilyRemove0"));  // the last child stays
  ASSERT_EQ(removed().size(), 1u);
  // Removing child 1 leaves the playing child's progress alone.
  EXPECT_EQ(playing().GetInt("AllStarCount"), 4);

  relaunch();
  EXPECT_FALSE(game->active("pnWhoPlays"));
  // What a parent would do by hand: move the store from the removed folder back beside the others.
  // The next start finds two children and asks who plays.
  fs::rename(folder.path() / "removed" / removed()[0], folder.path() / removed()[0]);
  relaunch();
  ASSERT_TRUE(game->active("pnWhoPlays"));
  ASSERT_EQ((*family)->children().size(), 2u);
  EXPECT_EQ(storeOf(1).GetInt("AllStarCount"), 9);
}

TEST_F(FamilyMenuTest, ResettingOrRemovingThePlayingChildBuildsTheMenuAnewForWhoPlaysNext) {
  openFamily();
  family->firstStartSeen();
  // Three children, so that after one is removed two are left and the question is still asked.
  family->add("", 5);
  family->add("", 6);
  storeOf(0).SetInt("AllStarCount", 4);
  storeOf(2).SetInt("AllStarCount", 8);
  launchAsItIs();
  game->tap("WhoPlaysChild2");
  game->run(3);
  ASSERT_EQ((*family)->chosen(), 2);
  game->tap("PlayingChild");
  holdLock(1.6f);
  game->tap("FamilyReset2");
  game->tap("FamilyConfirmYes");
  // The menu is built anew in the frame after the answer, so the screens are checked only after
  // it.
  game->frame();
  // The reset clears the stars but leaves FirstStart at 1, and the other children's stores are not
  // touched.
  EXPECT_FALSE(playing().HasKey("AllStarCount"));
  EXPECT_EQ(playing().GetInt("FirstStart"), 1);
  EXPECT_TRUE(game->active("pnWhoPlays"));
  EXPECT_EQ(storeOf(0).GetInt("AllStarCount"), 4);

  holdLock(1.6f);
  game->tap("FamilyRemove2");
  game->tap("FamilyConfirmYes");
  game->frame();
  // The child who played is gone, so the choice falls to child 0, and playing() now reads that
  // child's 4 stars.
  EXPECT_EQ((*family)->chosen(), 0);
  EXPECT_EQ((*family)->children().size(), 2u);
  EXPECT_EQ(playing().GetInt("AllStarCount"), 4);
  EXPECT_TRUE(game->active("pnWhoPlays"));
  EXPECT_EQ(removed().size(), 1u);
}

}  // namespace

namespace {

// The parents' corner shows each child's own page, chosen by their picture, and leads to the family panel.
TEST_F(FamilyMenuTest, TheParentsCornerShowsEachChildsOwnPage) {
  openFamily();
  family->firstStartSeen();
  storeOf(0).SetInt("AllStarCount", 7);
  family->add("Аня", 3);
  // Different star counts, 7 and 2, tell whose page is shown.
  storeOf(1).SetInt("AllStarCount", 2);
  launchAsItIs();
  game->tap("WhoPlaysChild1");
  game->run(3);
  auto at = game->object("CornerLock").worldCenter();
  // The corner has a lock of its own, opened by the same kind of hold, here 1.6 seconds.
  game->world.input().pointerDown(at);
  game->run(1.6f);
  game->world.input().pointerUp(at);
  game->frame();
  ASSERT_TRUE(game->active("ParentsCorner"));
  // The corner opens on the page of the child who plays.
  EXPECT_EQ(game->text("CornerChildName"), "Аня");
  EXPECT_EQ(game->text("CornerStars"), "Звёзды: 2");
  game->tap("CornerChild0");
  // The first child was never named, so the page shows words in place of the name.
  EXPECT_EQ(game->text("CornerChildName"), "Без имени");
  EXPECT_EQ(game->text("CornerStars"), "Звёзды: 7");
  EXPECT_EQ((*family)->chosen(), 1) << "looking at a page does not change who plays";
  game->tap("CornerFamily");
  EXPECT_TRUE(game->active("pnFamily"));
}

}  // namespace
