// Every screen of the game on the real content, looked at as drawn in windows of three shapes: the texts
// stand out from what lies behind them, nothing runs out of its place, no two controls overlap (see
// ScreenAudit). BUKVA_SCREENSHOTS=DIR writes each frame there as <screen>-<shape>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "alphabet/PuzirDvig.h"
#include "core/ActivityRecord.h"
#include "core/AppSettings.h"
#include "games/kids/BalloonPopGame.h"
#include "games/support/path_game_play.h"
#include "games/support/trace_board.h"
#include "menu/support/menu_game.h"
#include "menu/support/screen_audit.h"
#include "menu/support/test_day.h"
#include "menu/support/test_family.h"

namespace {

class ScreensTest : public MenuTest {
 protected:
  // Set in the constructor because launching hands contentRoot to the new world.
  ScreensTest() { contentRoot = BUKVA_CONTENT_DIR; }
  void TearDown() override {
    // Undoes the settings a test may have put in place, so that the next test does not inherit its
    // store page.
    AppSettings::use({});
    // The audit was built on the game's world, so it has to go before the base class takes the
    // game down.
    audit.reset();
    MenuTest::TearDown();
  }

  // A new start of the game, past the first start (see MenuTest::launch).
  void start() {
    // Launching destroys the old world; the next look() then makes an audit for the new one.
    audit.reset();
    launch();
  }
  // Audits the frame at every window shape; a fault seen at several shapes is told once.
  void look(const std::string& screen);

  // Progress up to the letter `frontier`: every game won at the letters before it.
  void passLettersBefore(int frontier) {
    // Three stars in each of four games make 12 a letter, so the total is kept in step: a frontier
    // of 3 fills letters 0 to 2 and stores 36 stars. A running game is not restarted here; call
    // start() afterwards.
    for (int letter = 0; letter < frontier; ++letter) setStars(letter, {3, 3, 3, 3});
    set("AllStarCount", 12 * frontier);
  }
  // Leaves the pointer down after one frame, so that a test can let time pass and look at the
  // screen while the control is held. Pair it with release().
  void press(const std::string& path) {
    game->world.input().pointerDown(game->object(path).worldCenter());
    game->frame();
  }
  void release(const std::string& path) {
    game->world.input().pointerUp(game->object(path).worldCenter());
    game->frame();
  }
  void back() {
    game->world.pressBackKey();
    game->frame();
  }

  // Made by the first look() after a launch and dropped before the world it refers to is replaced.
  std::unique_ptr<ScreenAudit> audit;
};

// Collects the faults of all shapes in a map from the fault's text to the shapes that showed it,
// then reports each text once with its shapes joined by commas. The failures are not fatal, so the
// test walks on to its next screens.
void ScreensTest::look(const std::string& screen) {
  if (!audit) {
    audit = std::make_unique<ScreenAudit>(game->world);
    // Balloons and the objects with a PuzirDvig move about freely, so the audit is told which
    // objects are in flight.
    audit->inFlight = [](const engine::GameObject& o) {
      return o.GetComponent<Balloon>() != nullptr || o.GetComponent<PuzirDvig>() != nullptr;
    };
  }
  const char* folder = std::getenv("BUKVA_SCREENSHOTS");
  std::map<std::string, std::string> shapesOf;
  for (const WindowShape& shape : kWindowShapes) {
    // An unset variable gives a null pointer, which must not reach std::string; the path then
    // stays empty.
    std::string png = folder ? std::string(folder) + "/" + screen + "-" + shape.name + ".png" : "";
    for (const auto& fault : audit->faults(shape, png))
      shapesOf[fault] += shapesOf[fault].empty() ? shape.name : std::string(", ") + shape.name;
  }
  for (const auto& [fault, shapes] : shapesOf) ADD_FAILURE() << screen << " (" << shapes << "): " << fault;
}

TEST_F(ScreensTest, TheFirstStart) {
  // start() would store the flags that mark the first start as done, and the splash and welcome
  // screens would not be met.
  launchAsItIs();
  game->run(1);
  look("splash");
  game->run(4);
  look("welcome");
  game->tap("CounterNext");
  game->tap("CategoryTile1");
  game->tap("CategoryTile3");
  game->frame();
  look("interests");
  game->tap("babyCategoryButton");
  game->run(3);
  look("plan");
  game->run(11);
  look("plan-ready");
}

TEST_F(ScreensTest, TheMainMenuAndTheCatalogue) {
  start();
  look("menu");
  // Written while the first game still runs; the start() below opens a new game on this progress,
  // with letter 3 partly won.
  passLettersBefore(3);
  setStars(3, {3, 2, 1, 0});
  for (int n = 0; n < 3; ++n) set("STICKER_OPEN" + std::to_string(n), 0);
  set("STICKER_COMPLETED0", 0);
  set("StickerCount", 3);
  set("PlacedStickers", 1);
  start();
  look("menu-progress");
  game->tap("OpenLearningPath");
  game->tap("pnGameCatalogue");
  game->run(1);
  look("catalogue");
  // The progress stored above ends at letter 3, so this block is still locked.
  game->tap("LevelBlock5");
  game->run(1);
  look("locked-letter");
  // Back from a won game onto the catalogue: the letter just opened, with its confetti.
  passLettersBefore(4);
  set("GameCatalog", 1);
  start();
  // Fatal on purpose: without the panel the pictures and faults below would be told under the
  // wrong screen's name.
  ASSERT_TRUE(game->active("pnNewLetter"));
  game->run(0.35f);
  look("new-letter");
}

TEST_F(ScreensTest, TheLetterPanel) {
  start();
  game->tap("OpenLearningPath");
  game->run(1);
  look("letter-first");
  passLettersBefore(3);
  setStars(3, {3, 2, 1, 0});
  start();
  game->tap("OpenLearningPath");
  game->run(1);
  look("letter");
  game->tap("_prefLevelButton");
  game->run(1);
  look("letter-passed");
  // Letters 0 to 31 are won, which leaves the last of the 33 open. This also overwrites the mixed
  // stars given to letter 3 above.
  passLettersBefore(32);
  start();
  game->tap("OpenLearningPath");
  game->run(1);
  look("letter-last");
  // Now all 33 letters are won, 396 stars in all, and no letter is left to open.
  passLettersBefore(33);
  start();
  game->tap("OpenLearningPath");
  game->run(1);
  look("letter-alphabet-done");
}

TEST_F(ScreensTest, TheFourGamesOfALetterAndTheirVictory) {
  start();
  game->tap("OpenLearningPath");
  for (const PathGame& g : kPathGames) {
    const PathGamePlay& play = playOf(g.id);
    // A game whose play has no start function is passed over here.
    if (!play.start) continue;
    game->tap(std::string("pnGame/") + g.launcher + "/PlayGame");
    play.start(*game);
    // A fatal failure inside start() returns only from that function, so the test has to ask
    // before it goes on.
    if (HasFatalFailure()) return;
    look(play.look);
    // Returns to the letter panel, where the next launcher is tapped.
    back();
  }

  winGame(PathGameId::Path);
  game->run(2.5f);
  ASSERT_TRUE(game->active("victoryPn"));
  look("victory");
  // winGame() taps a launcher on the letter panel, so the victory card must be left before the
  // second win.
  game->tap("VictoryHome");
  winGame(PathGameId::FindWord);
  game->run(2.5f);
  ASSERT_TRUE(game->active("victoryPn"));
  look("victory-exam");
}

// The three rounds of writing a letter, each looked at with the first stroke done and the finger half way
// along the second.
TEST_F(ScreensTest, TheLetterWritingGame) {
  start();
  for (auto [letter, name] : {std::pair{0, "A"}, {4, "D"}, {7, "Zh"}, {26, "Shch"}}) {
    // Chooses the letter directly, so no progress has to be stored to reach the later ones.
    game->call("MenuHandler", "SetCurrentLevel", {letter});
    game->tap("OpenLearningPath");
    game->tap("pnGame/TraceLauncher/PlayGame");
    game->run(1.2f);
    // Fetched anew for each letter, after its game has been opened.
    TraceBoard& board = traceBoard(*game);
    for (int round = 0; round < TraceBoard::kRounds; ++round) {
      traceCurrentStroke(*game);
      game->run(0.8f);
      // The finished first stroke has moved strokeIndex() on, so this is the second one. The
      // reference is used only until the finger lifts, before traceForm() changes the board's
      // state.
      const StrokeLine& next = board.currentStrokes()[static_cast<size_t>(board.strokeIndex())];
      auto& input = game->world.input();
      input.pointerDown(board.canvasPoint(next.front()));
      game->frame();
      // Five moves, at shares 0.1 to 0.5 of the stroke, each with its own frame, so the ink
      // follows the line as it would under a finger.
      for (float share = 0.1f; share <= 0.5f; share += 0.1f) {
        input.pointerMove(board.canvasPoint(strokeInk::pointAlong(next, share)));
        game->frame();
      }
      // Looked at before the pointer is lifted, so the half-drawn stroke is still in the picture.
      look(std::string("write-") + name + "-round" + std::to_string(round + 1));
      input.pointerUp(board.canvasPoint(strokeInk::pointAlong(next, 0.5f)));
      game->run(0.5f);
      // The rest of the round is written by two traceForm() calls, with a pause between them for
      // the board to move on.
      traceForm(*game);
      game->run(1.3f);
      traceForm(*game);
      // After the last round the wait is for the victory panel, which is asserted below the loop,
      // not for another round.
      game->run(round + 1 < TraceBoard::kRounds ? 2.3f : 2.5f);
    }
    ASSERT_TRUE(game->active("victoryPn"));
    if (letter == 0) look("write-victory");
    game->tap("VictoryHome");
    game->run(0.5f);
  }
}

TEST_F(ScreensTest, TheStickers) {
  start();
  game->tap("OpenStickers");
  game->run(1);
  look("stickers-empty");
  set("PassGameCount", 4);
  for (int n = 0; n < 4; ++n) set("STICKER_OPEN" + std::to_string(n), 0);
  set("STICKER_COMPLETED1", 0);
  // The reward is handed out when the game starts, so the four won games stored above need a new
  // start to show it.
  start();
  game->run(1.5f);
  ASSERT_TRUE(game->active("pnNewStickers"));
  look("sticker-reward");
  game->tap("NewStickersGo");
  game->run(1);
  look("stickers");
}

TEST_F(ScreensTest, TheKidGames) {
  start();
  game->tap("OpenKidGames");
  look("kid-games-locked");
  // One letter won brings 12 stars, which is what turns the locked screen into the open one.
  passLettersBefore(1);
  start();
  game->tap("OpenKidGames");
  look("kid-games");
  game->tap("BalloonLauncher/PlayGame");
  game->run(3);
  look("balloons");
  auto& balloons = *game->object("BalloonGame").GetComponent<BalloonPopGame>();
  // The loop ends with the celebration or after 6000 turns, so a game that cannot be won fails at
  // the assertion below instead of hanging.
  for (int frame = 0; frame < 6000 && !game->active("Celebration"); ++frame) {
    // Only active balloons that carry a letter and are within 450 units of the middle height are
    // tapped; those nearer the top or bottom are left for a later turn.
    for (auto& b : balloons.balloons)
      if (b->gameObject().activeSelf() && b->carriesLetter &&
          std::abs(b->gameObject().rect.localPosition.y) < 450)
        game->tap(b->gameObject());
    game->frame();
  }
  ASSERT_TRUE(game->active("Celebration"));
  game->run(1);
  look("balloons-won");
}

// «Кто играет?» for one child to six (names short, long and none), the picture in the menu's corner, and
// the parents' family panel with its pictures, names and question.
TEST_F(ScreensTest, TheFamilyScreens) {
  const char* names[] = {"Аня", "", "Александрина", "Ева", "Василиса", "Ваня"};
  for (int count = 1; count <= Family::kMostChildren; ++count) {
    TestFamily family;
    family.firstStartSeen();
    // The family already holds one child, so the first is renamed and only the others are added: a
    // count of 3 adds two.
    family->setName(0, names[0]);
    for (int i = 1; i < count; ++i) family.add(names[i], i * 2);
    // This test launches without start(), so it has to drop the old audit itself.
    audit.reset();
    launchAsItIs();
    // A single child goes straight to the menu, and the question is opened from the picture there.
    // With more children it comes up at launch.
    if (count == 1) {
      look("menu-playing-child");
      game->tap("PlayingChild");
    }
    game->run(1);
    look("who-plays-" + std::to_string(count));
    // The panel is looked at for three to six children, and its dialogs only for six, where the
    // list is fullest.
    if (count < 3) continue;
    press("FamilyLock");
    game->run(0.8f);
    look("who-plays-lock-hint");
    // The hint is looked at half way: the lock is held for 0.8 and another 0.8 seconds before the
    // release opens the panel.
    game->run(0.8f);
    release("FamilyLock");
    look("family-panel-" + std::to_string(count));
    if (count < 6) continue;
    game->tap("FamilyName2");
    look("family-name");
    game->tap("NameCancel");
    game->tap("FamilyPicture1");
    look("family-pictures");
    game->tap("pnChildPictureCardClose");
    game->tap("FamilyRemove1");
    look("family-remove");
    game->tap("FamilyConfirmNo");
    game.reset();
  }
}

TEST_F(ScreensTest, TheTrainerAndTheSlideShow) {
  start();
  game->tap("OpenTrainer");
  for (const char* key : {"KeyМ", "KeyА", "KeyМ", "KeyА"}) game->tap(key);
  game->run(1);
  look("trainer");
  game->tap(*game->object("lettersGroup").child(1));
  game->tap("KeyО");
  look("trainer-flash");
  back();
  game->tap("OpenSlideShow");
  game->run(1);
  look("slides");
  game->tap("ScratchToggle");
  game->run(1);
  look("slides-scratch");
}

TEST_F(ScreensTest, TheTalkingAlphabet) {
  start();
  game->tap("OpenAlphabet");
  game->run(3);
  look("alphabet");
  game->tap("ButKto");
  game->run(1);
  look("alphabet-greeting");
  game->tap("GreetingPlay");
  // The sounds mode comes last, so the steps after the loop go on from there.
  const std::pair<const char*, const char*> modes[] = {
      {"_ChangeZvuki0", "alphabet-names"},      {"_ChangeZvuki2", "alphabet-vowels"},
      {"_ChangeZvuki3", "alphabet-consonants"}, {"_ChangeZvuki4", "alphabet-voiced"},
      {"_ChangeZvuki5", "alphabet-voiceless"},  {"_ChangeZvuki1", "alphabet-sounds"}};
  for (auto [button, screen] : modes) {
    game->tap(button);
    game->run(3);
    look(screen);
  }
  game->tap("Bt1");  // chosen in silence for the letters to come
  game->run(0.2f);
  look("alphabet-fast");
  game->tap("Bt1");
  game->tap("Level1");
  game->tap("Bt2");
  game->tap("Bt4");
  game->run(0.2f);
  look("alphabet-slow-loop");
  game->tap("Bt4");
  game->tap("ShowPesnia");
  game->run(0.5f);
  look("alphabet-song");
  game->tap("ClosePesnia");
  game->tap("Start_UgadaiKartinku");
  game->run(1.5f);
  look("alphabet-guess-picture");
}

TEST_F(ScreensTest, TheAlphabetsCornerForParents) {
  start();
  game->tap("OpenAlphabet");
  game->run(3);
  press("Lock");
  game->run(0.8f);
  look("alphabet-lock-hint");
  // With the 0.8 seconds before the hint this makes a hold of 1.8 seconds, long enough to open the
  // corner on release.
  game->run(1);
  release("Lock");
  game->run(0.5f);
  look("alphabet-parents");
  game->tap("OnShareClicked");
  game->run(0.2f);
  look("alphabet-share-note");
  game->run(3);
  game->tap("ShowTimer");
  game->tap("Digit5");
  look("alphabet-timer");
  game->tap("TimerOn");
  game->run(1);
  look("alphabet-countdown");
  game->tap("ButLng");
  look("alphabet-language");
  game->tap("Language_de");
  press("Lock");
  // Held only long enough to show the hint in the new language, then let go; the corner is already
  // open.
  game->run(0.8f);
  look("alphabet-lock-hint-de");
  release("Lock");
  game->run(0.5f);
  game->tap("ConfirmReset");
  look("alphabet-reset");
  game->tap("ResetNo");
  back();
  look("alphabet-exit");
}

// A build with a store page has one button more in the corner and on the exit card.
TEST_F(ScreensTest, TheParentsCornerWithAStorePage) {
  // Put in place before start(), so the game is built with the store page; TearDown() takes it
  // away again.
  AppSettings::use({"https://store.example/bukva", "Букварь", ""});
  start();
  game->tap("OpenAlphabet");
  game->run(3);
  press("Lock");
  game->run(1.8f);
  release("Lock");
  game->run(0.5f);
  look("alphabet-parents-store");
  back();
  look("alphabet-exit-store");
}

}  // namespace

namespace {

// The parents' corner of the main menu, with a child half-way through a few letters and two weeks of play.

TEST_F(ScreensTest, TheParentsCornerOfTheMenu) {
  passLettersBefore(3);
  setStars(3, {3, 1, 0, 2});
  set("StickerCount", 2);
  set("PlacedStickers", 1);
  start();
  // The clock must stand on the day the records below are written for. Play is added for every
  // second day back from it, from 5 minutes today to 41 minutes twelve days ago.
  game->world.setWallClockStart(activity::middayOf(kToday));
  for (int d = 0; d < 14; d += 2)
    activity::addPlaySeconds(store, activity::Day{std::chrono::sys_days{kToday} - std::chrono::days{d}}, 60 * (5 + 3 * d));
  for (const char* letter : {"Ж", "Ж", "Б", "Ш"}) activity::recordAnswer(store, kToday, letter, "PathGame", false);
  // The panels are switched on directly, without the lock or the clock that would lead to them,
  // and this one stays on beneath the two that follow.
  game->object("ParentsCorner").SetActive(true);
  game->run(0.5f);
  look("parents-corner");
  game->object("pnDayOver").SetActive(true);
  game->run(0.5f);
  look("day-over");
  game->object("pnDayOver").SetActive(false);
  game->object("pnExitLock").SetActive(true);
  game->run(0.5f);
  look("exit-lock");
}

}  // namespace
