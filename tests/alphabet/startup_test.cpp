/*
 * Checks the state the alphabet controller comes up in and the one-time events of a first run. The
 * stored settings are read while the world is built, so each test writes its preferences first and
 * then calls build() itself; openScreen follows where letters or panels are needed. Results are
 * read from the controller, the preferences, the analytics log and the clips played.
 */
#include <gtest/gtest.h>

#include "alphabet/support/alphabet_world.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace alphabet_test {
namespace {

class StartupTest : public AlphabetTest {
 protected:
  // Returns the indices of all ticks that are on, so comparing with a one-element list also proves
  // that no second tick is shown.
  std::vector<int> shownTicks() {
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i)
      if (gm().letterModesCheckboxes[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
    return shown;
  }
};

TEST_F(StartupTest, FirstRunIsInSoundModeWithTheHelpShownAndNoLetterButtons) {
  build();
  frames(2);
  EXPECT_EQ(gm().zvuki, 1);
  EXPECT_EQ(gm().zvukitype, 1);
  EXPECT_EQ(shownTicks(), std::vector<int>{1});
  EXPECT_TRUE(holdsList(gm(), 0));
  EXPECT_EQ(gm().questions.size(), 5u);
  EXPECT_TRUE(object("Pn_Help").activeSelf());
  EXPECT_EQ(gm().language.code(), "ru");
  EXPECT_FALSE(active("Pn_Start"));
  // The letter buttons are made when the screen opens, not when the world is built.
  EXPECT_TRUE(letterButtons().empty());

  openScreen();
  EXPECT_TRUE(active("Pn_Start"));
  EXPECT_TRUE(active("Pn_Help"));
  EXPECT_EQ(letterButtons().size(), 5u);
}

TEST_F(StartupTest, StoredLetterNamesShowTickZeroAndVoiceTheNamesOfTheSoundList) {
  // A stored 2 voices letter names and shows tick 0, while 1 voices sounds and shows tick 1. The
  // list stays the same; only the clip changes, from Б to Б0.
  prefs_.SetInt("ZvukType", 2);
  build();
  openScreen();
  EXPECT_EQ(shownTicks(), std::vector<int>{0});
  EXPECT_TRUE(holdsList(gm(), 0));
  tap("Level1");
  EXPECT_EQ(clipsOn("audio_src"), std::vector<std::string>{"Music/Б0"});
}

TEST_F(StartupTest, ADamagedStoredVoicingIsReportedAndReadsAsLetterSounds) {
  prefs_.SetInt("ZvukType", 9);
  // The capture has to surround build(), where the stored value is read and the complaint is
  // written.
  testing::internal::CaptureStderr();
  build();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ZvukType 9"), std::string::npos) << err;
  EXPECT_EQ(gm().zvuki, 1);
  EXPECT_EQ(shownTicks(), std::vector<int>{1});
}

TEST_F(StartupTest, ASecondControllerRemovesItsOwnObject) {
  build();
  gamemanager* first = &gm();
  engine::GameObject* second = nullptr;
  {
    engine::World::BuildScope scope(world());
    second = &world().CreateObject("SecondManager");
    second->AddComponent<gamemanager>();
  }
  // The second object is gone after this frame, so its pointer must not be used any more.
  frames(1);
  EXPECT_EQ(gamemanager::Instance.get(), first);
  // The search includes inactive objects, so merely switching the second one off would not pass.
  EXPECT_EQ(world().FindIncludingInactive("SecondManager"), nullptr);
}

TEST_F(StartupTest, FirstRunMarkersReportTheirEventOnceAndSave) {
  struct Case {
    const char* operation;
    const char* key;
    const char* event;
  };
  const Case cases[] = {{"StartScreen1", "FirstStartScene2", "Start_DevochkaFirst"},
                        {"StartScreen2", "FirstStartScene3", "Start_Obychenie"},
                        {"StartScreen3", "FirstStartScene4", "Start_FinishObychenie"}};
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // The event log and the save count carry on from case to case, so each case measures its own
    // increase.
    size_t eventsBefore = analyticsEvents().size();
    int savesBefore = prefs_.saves;
    std::string error;
    // The operation is called twice by name; the second call must add neither an event nor a save.
    for (int time = 0; time < 2; ++time)
      ASSERT_TRUE(
          world().registry().call(world(), "gamemanager", c.operation, nlohmann::json::array(), error))
          << error;
    EXPECT_EQ(prefs_.GetInt(c.key), 1);
    ASSERT_EQ(analyticsEvents().size(), eventsBefore + 1);
    EXPECT_EQ(analyticsEvents().back(), c.event);
    EXPECT_EQ(prefs_.saves, savesBefore + 1);
  }
}

TEST_F(StartupTest, AMarkerAlreadySetStaysSilent) {
  // The value 3 differs from the 1 a first run writes, so an overwrite would be noticed.
  prefs_.SetInt("FirstStartScene2", 3);
  build();
  gm().StartScreen1();
  EXPECT_EQ(prefs_.GetInt("FirstStartScene2"), 3);
  EXPECT_TRUE(analyticsEvents().empty());
}

TEST_F(StartupTest, TheOwlGreetsOnceAndItsGreetingAndTheHelpCloseOnATap) {
  build();
  openScreen();
  tap("ButKto");
  EXPECT_TRUE(active("Pn_Start2"));
  EXPECT_EQ(clipsOn("music_src"), std::vector<std::string>{"Music/Victory"});
  EXPECT_EQ(analyticsEvents(), std::vector<std::string>{"Start_DevochkaFirst"});
  tap("Pn_Start2");
  EXPECT_FALSE(active("Pn_Start2"));
  tap("ButKto");
  EXPECT_EQ(analyticsEvents().size(), 1u);
  // The greeting closes both by a tap on the panel, as above, and by its play button.
  tap("GreetingPlay");
  EXPECT_FALSE(active("Pn_Start2"));
  tap("Pn_Help");
  EXPECT_FALSE(active("Pn_Help"));
}

TEST_F(StartupTest, HomeClosesTheScreenAndSilencesTheLetter) {
  build();
  openScreen();
  tap("Level1");
  ASSERT_TRUE(gm().audio_src->isPlaying());
  tap("Home");
  EXPECT_FALSE(active("Pn_Start"));
  EXPECT_FALSE(active("FullAlphabet"));
  EXPECT_FALSE(gm().audio_src->isPlaying());
  // Opening again must give five buttons, not ten: the earlier ones may not linger beside the new.
  openScreen();
  EXPECT_EQ(letterButtons().size(), 5u);
}

}  // namespace
}  // namespace alphabet_test
