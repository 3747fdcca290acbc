// The parents' corner: the lock and its hint, the languages, the Back key with the exit panel, quitting
// and the store page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "core/AppSettings.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/ui/text.h"

namespace alphabet_test {
namespace {

// The buttons that lie under the cover Pn_Block. ExitRate is not among them because it shows only
// when a store page is set.
constexpr const char* kExtras[] = {"ShowTimer", "ButLng", "OnShareClicked", "ConfirmReset", "Exit"};
constexpr const char* kRuHint = "Для открытия дополнительных кнопок зажмите замочек на 1,5 секунды:";
constexpr const char* kEnHint = "To open additional actions, hold down the lock button 1.5 SECONDS:";
constexpr const char* kDeHint =
    "Um weitere Tasten freizuschalten, halten Sie das Schloss 1,5 Sekunden gedrückt:";

// Stands in for the world's services so that quitting raises a counter and the test goes on. The
// counter belongs to the test and is held by reference, so it must outlive any call of quitApp().
class QuitRecorder : public engine::Services {
 public:
  explicit QuitRecorder(int& quits) : quits_(quits) {}
  void quitApp() override { ++quits_; }

 private:
  int& quits_;
};

class ParentsTest : public AlphabetTest {
 protected:
  void SetUp() override {
    writeCompleteAlphabet(content_.path(), {"DM-CGS-21", "Victory", "why_photo_ru", "why_photo_en"});
    build();
    openScreen();
    forgetSounds();
  }
  // The settings are shared by the whole program; without this reset the store page set by one
  // test would still be there for the next, which may expect no rate button.
  void TearDown() override { AppSettings::use({}); }
  std::string textOf(const std::string& name) {
    // Also reads captions on a closed panel: ExitButton's is checked while Pn_Exit is shut.
    return object(name).GetComponentInChildren<engine::Text>(true)->text;
  }
  // What a tap on the object's centre would reach.
  std::string reached(const std::string& name) {
    // Tells a visible button from one that can be pressed: with the cover over it the ray ends at
    // "Pn_Block", and where nothing is hit the name is empty.
    auto* hit = world().input().raycast(object(name).worldCenter());
    return hit ? hit->name : "";
  }
  bool covered() { return active("Pn_Block"); }
  void back() {
    world().pressBackKey();
    frames(1);
  }
};

// The hold is measured in real time, so a slowed game does not make it shorter or longer.
TEST_F(ParentsTest, TheLockTogglesTheCoverOnlyAfterOneAndAHalfSecondsHeld) {
  struct Case {
    float held;
    float timeScale;
    bool toggles;
  };
  // The rows run on one world, so each compares with the state the row before left. 1.5 s at time
  // scale 0.25 is only 0.375 s of game time and must still toggle. Holding for 2.5 s toggles once,
  // not a second time.
  const Case cases[] = {{1.4f, 1, false},     {1.5f, 1, true},     {1.5f, 1, true}, {2.5f, 1, true},
                        {1.4f, 0.25f, false}, {1.5f, 0.25f, true}, {0.1f, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + " s at time scale " + std::to_string(c.timeScale));
    world().setTimeScale(c.timeScale);
    bool before = covered();
    forgetSounds();
    hold("Lock", c.held);
    EXPECT_EQ(covered(), c.toggles ? !before : before);
    EXPECT_EQ(clipsOn("music_src"),
              c.toggles ? std::vector<std::string>{"Music/DM-CGS-21"} : std::vector<std::string>{});
    EXPECT_FALSE(active("BlockText"));
    EXPECT_FALSE(gm().ButDownBlock3);
  }
}

TEST_F(ParentsTest, TheCoverHidesTheExtraButtonsUntilUnlocked) {
  ASSERT_TRUE(covered());
  for (const char* extra : kExtras) EXPECT_EQ(reached(extra), "Pn_Block") << extra;
  // unlock() works the lock like a player does, so it toggles: the first call lifts the cover, the
  // second puts it back, the third lifts it again before going home.
  unlock();
  for (const char* extra : kExtras) EXPECT_EQ(reached(extra), extra);
  EXPECT_FALSE(active("ExitRate")) << "no store page, no rate button";
  unlock();
  for (const char* extra : kExtras) EXPECT_EQ(reached(extra), "Pn_Block") << extra;
  unlock();
  tap("Home");
  openScreen();
  EXPECT_TRUE(covered()) << "a child coming back finds them locked";
}

// Each language has its hint, also on every hold after the cover has been lifted and put back.
TEST_F(ParentsTest, TheHintCountsTheSecondsHeldInEachLanguageOnEveryHold) {
  struct Case {
    const char* language;
    std::string hint;  // while held for 0.7 s
  };
  // Russian and German write the seconds with a decimal comma, English with a point.
  const Case cases[] = {{"ru", std::string(kRuHint) + " \n  0,7"},
                        {"en", std::string(kEnHint) + " \n  0.7"},
                        {"de", std::string(kDeHint) + " \n  0,7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    gm().ChangeLng(c.language);
    // The cover changes with each round, so the hint is checked both with the cover down and with
    // it lifted.
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      engine::Vec2 at = object("Lock").worldCenter();
      // The pointer is pressed and released by hand, because the hint and the ring have to be read
      // in the middle of the hold.
      world().input().pointerDown(at);
      run(0.75f);
      EXPECT_TRUE(active("BlockText"));
      EXPECT_EQ(textOf("BlockText"), c.hint);
      // 0.75 s is half of the 1.5 s needed, so the ring should be about half full; 0.4 leaves some
      // margin.
      EXPECT_GT(gm().LockRing->fillAmount, 0.4f);
      run(0.9f);  // long enough: the cover is lifted or put back
      world().input().pointerUp(at);
      frames(1);
      EXPECT_FALSE(active("BlockText"));
      EXPECT_EQ(gm().LockRing->fillAmount, 0);
    }
  }
}

// Back lets go of a held lock: no exit panel, and the release toggles nothing.
TEST_F(ParentsTest, BackWhileTheLockIsHeldCancelsTheHold) {
  for (bool unlockedFirst : {false, true}) {
    SCOPED_TRACE(unlockedFirst ? "unlocked" : "locked");
    if (unlockedFirst) unlock();
    bool before = covered();
    engine::Vec2 at = object("Lock").worldCenter();
    world().input().pointerDown(at);
    run(1);
    back();
    EXPECT_FALSE(active("Pn_Exit"));
    EXPECT_FALSE(active("BlockText"));
    EXPECT_EQ(gm().LockRing->fillAmount, 0);
    // The pointer has now been down for 2 s, past the 1.5 s limit, so a hold that Back had not
    // cancelled would have toggled the cover.
    run(1);
    forgetSounds();
    world().input().pointerUp(at);
    frames(1);
    EXPECT_EQ(covered(), before);
    EXPECT_TRUE(clipsOn("music_src").empty());
    back();
    EXPECT_TRUE(active("Pn_Exit")) << "the next Back opens the exit panel";
    // Closes the exit panel again, so that the second round starts with a clear screen.
    back();
  }
}

TEST_F(ParentsTest, FourPressesOfTheLanguageCycleGiveEnglishGermanRussianEnglish) {
  // The world starts in Russian; the fourth press shows that the cycle wraps round.
  const std::pair<const char*, const char*> expected[] = {{"en", "Choose a number"},
                                                          {"de", "Nummer auswählen"},
                                                          {"ru", "Выберите цифру"},
                                                          {"en", "Choose a number"}};
  for (auto [language, caption] : expected) {
    SCOPED_TRACE(language);
    gm().NewChangeLng();
    EXPECT_EQ(gm().language.code(), language);
    EXPECT_EQ(textOf("NamePesnia"), caption);
    // The comparison goes through std::string because comparing two const char* would compare
    // addresses, not text.
    EXPECT_EQ(textOf("ButLng"), std::string(language) == "en"   ? "EN"
                                : std::string(language) == "de" ? "DE"
                                                                : "RU");
    EXPECT_TRUE(gm().buildcat) << "the grid is built anew";
    // Lets the grid finish, so that buildcat in the next round can only come from the next press.
    run(2.5f);
  }
}

TEST_F(ParentsTest, ChoosingALanguageOnItsPanel) {
  struct Case {
    const char* button;
    const char* language;
    const char* caption;
    bool fanfare;
  };
  const Case cases[] = {{"Language_en", "en", "Choose a number", true},
                        {"Language_de", "de", "Nummer auswählen", true},
                        {"Language_ru", "ru", "Выберите цифру", false}};
  // ButLng lies under the cover and cannot be tapped before it is lifted.
  unlock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    tap("ButLng");
    ASSERT_TRUE(active("PnLng"));
    forgetSounds();
    tap(c.button);
    EXPECT_FALSE(active("PnLng"));
    EXPECT_EQ(gm().language.code(), c.language);
    EXPECT_EQ(textOf("NamePesnia"), c.caption);
    EXPECT_EQ(clipsOn("music_src"),
              c.fanfare ? std::vector<std::string>{"Music/Victory"} : std::vector<std::string>{});
    // The captions for leaving and rating stay Russian whichever language is chosen, unlike the
    // NamePesnia caption.
    EXPECT_EQ(textOf("Exit"), "ВЫЙТИ");
    EXPECT_EQ(textOf("ExitButton"), "ВЫЙТИ");
    EXPECT_EQ(textOf("ExitRateButton"), "ПОСТАВИТЬ 5 звезд");
  }
}

TEST_F(ParentsTest, GuessThePictureAsksInRussianOnlyWhenTheLanguageIsRussian) {
  for (const char* language : {"ru", "en", "de"}) {
    SCOPED_TRACE(language);
    gm().ChangeLng(language);
    forgetSounds();
    tap("Start_UgadaiKartinku");
    // Takes the first clip since the tap, as others may follow the question on this source. German
    // has no recording of its own here and uses the English one.
    EXPECT_EQ(clipsOn("music_src").front(),
              std::string("Music/why_photo_") + (language == std::string("ru") ? "ru" : "en"));
    run(1);
  }
}

TEST_F(ParentsTest, BackOpensTheExitPanelAndTheNextBackClosesIt) {
  back();
  EXPECT_TRUE(active("Pn_Exit"));
  EXPECT_TRUE(active("Pn_Games"));
  back();
  EXPECT_FALSE(active("Pn_Exit"));
  EXPECT_FALSE(active("Pn_Games"));
  EXPECT_TRUE(active("Pn_Start")) << "Back never leaves the screen";
  // Opens the panel a second time, to close it with its own button instead of Back.
  back();
  tap("KeepPlaying");
  EXPECT_FALSE(active("Pn_Exit"));
}

// A panel open over the screen closes first; the language panel goes with the exit panel's rule.
TEST_F(ParentsTest, BackClosesTheTopmostPanelBeforeItOpensTheExitPanel) {
  struct Case {
    const char* opener;
    const char* panel;
  };
  const Case cases[] = {{"ShowPesnia", "Pn_Pesni"},
                        {"ShowTimer", "Pn_Timer"},
                        {"ConfirmReset", "ResetConfirm"},
                        {"ButKto", "Pn_Start2"},
                        {"ButLng", "PnLng"}};
  // ShowTimer, ConfirmReset and ButLng are under the cover, so the table needs it lifted.
  unlock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    tap(c.opener);
    ASSERT_TRUE(active(c.panel));
    back();
    EXPECT_FALSE(active(c.panel));
    // One press closes one layer: the Back that shuts the panel must not open the exit panel as
    // well.
    EXPECT_FALSE(active("Pn_Exit"));
    EXPECT_TRUE(active("Pn_Start"));
  }
  tap("ButLng");
  back();
  back();
  EXPECT_TRUE(active("Pn_Exit")) << "the next Back opens the exit panel";
}

TEST_F(ParentsTest, TheExitPanelAndTheExitButtonQuit) {
  int quits = 0;
  // The world takes ownership of the recorder, while the count stays readable here through the
  // reference it holds.
  world().setServices(std::make_unique<QuitRecorder>(quits));
  back();
  tap("ExitButton");
  EXPECT_EQ(quits, 1);
  back();
  // The second way out, the Exit button, is one of the covered extras, whereas ExitButton sits on
  // the panel that Back opens.
  unlock();
  tap("Exit");
  EXPECT_EQ(quits, 2);
}

TEST_F(ParentsTest, WithAStorePageTheRateButtonsOpenIt) {
  // SetUp has already built a world without a store page, so the settings are changed first and
  // the world is then built again to take them up.
  AppSettings::use({"https://store.example/bukva", "Букварь", ""});
  build();
  openScreen();
  unlock();
  tap("ExitRate");
  back();
  tap("ExitRateButton");
  auto opened = eventsOf("open");
  // One event for each of the two buttons, ExitRate on the screen and ExitRateButton on the exit
  // panel.
  ASSERT_EQ(opened.size(), 2u);
  for (auto& e : opened) EXPECT_EQ(e["url"], "https://store.example/bukva");
}

}  // namespace
}  // namespace alphabet_test
