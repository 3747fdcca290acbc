/*
 * Drives the letter sequence and the controls around it (paging, speed, loop, shuffle, song panel)
 * by tapping named buttons in a simulated world and advancing its clock by hand. What is heard is
 * read from a log of clips per source: letters arrive on audio_src, the clicks of the paging and
 * loop buttons on music_src. That log and the world's clock run on through a whole test, so a test
 * clears the log with forgetSounds just before the part it wants to judge. Waits after a tap give
 * the grid time to be rebuilt or a letter time to end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace alphabet_test {
namespace {

class SequenceTest : public AlphabetTest {
 protected:
  // The two extra clips are the clicks the tests expect from the page buttons and the loop button.
  // The log is cleared last, so a test starts with nothing heard from the opening of the screen.
  void SetUp() override {
    writeFullAlphabet(content_.path(), {"DM-CGS-21", "button2"});
    build();
    openScreen();
    forgetSounds();
  }
  float scaleOf(const std::string& name) { return object(name).rect.localScale.x; }
};

// Runs the sequence and notes, for each letter it plays, whether a grid build ran since the previous one.
TEST_F(SequenceTest, PlaysTheListPageByPageRebuildingAtPageStartsAndTheWrap) {
  tap("soundman");
  std::vector<std::string> played;
  std::vector<size_t> rebuiltBefore;
  size_t soundsSeen = 0;
  bool building = false;
  // The 34th letter is the first one after the wrap of a 33-letter list. The limit on world time
  // ends the loop if the sequence stalls, and the size check below then fails instead of the test
  // hanging.
  while (played.size() < 34 && world().time().time < 120) {
    world().step(0.01f);
    // Only the change from not building to building counts, so a build lasting many frames is
    // noted once, with the number of letters heard before it.
    if (gm().buildcat && !building) rebuiltBefore.push_back(played.size());
    building = gm().buildcat;
    auto clips = clipsOn("audio_src");
    // The log only grows here, so soundsSeen marks where the previous frame stopped reading and no
    // clip is counted twice.
    for (; soundsSeen < clips.size(); ++soundsSeen) {
      played.push_back(clips[soundsSeen]);
      // With twelve letters to a page, the 13th letter is the first of page 2.
      if (played.size() == 13) {
        EXPECT_EQ(gm().bc, 2) << "the page follows the sequence";
      }
    }
  }
  ASSERT_EQ(played.size(), 34u);
  for (size_t id = 0; id < 33; ++id) EXPECT_EQ(played[id], "Music/" + fullAlphabet()[id]) << "id " << id;
  EXPECT_EQ(played[33], "Music/А");
  // Builds come before letter 0 (the start), 12 and 24 (pages 2 and 3) and 33 (the wrap back to
  // page 1, which holds the last nine letters' successor А).
  EXPECT_EQ(rebuiltBefore, (std::vector<size_t>{0, 12, 24, 33}));
  EXPECT_EQ(gm().bc, 1);
}

TEST_F(SequenceTest, PauseStopsTheSequenceAndPlayRestartsAtTheStartOfThePage) {
  tap("soundman");
  run(6);
  tap("soundman");
  EXPECT_FALSE(gm().bsound);
  EXPECT_FALSE(gm().audio_src->isPlaying());
  // ID2 is the index of the selected letter; pausing must also clear its pressed look, not just
  // the sound.
  EXPECT_FALSE(gm().questions[static_cast<size_t>(gm().ID2)].Down);
  forgetSounds();
  run(5);
  EXPECT_TRUE(clipsOn("audio_src").empty());
  tap("soundman");
  run(3);
  ASSERT_FALSE(clipsOn("audio_src").empty());
  EXPECT_EQ(clipsOn("audio_src").front(), "Music/А");
}

TEST_F(SequenceTest, ALetterTapEndsTheSequence) {
  tap("soundman");
  run(3);
  tap("Level5");
  // Clearing after the tap drops the tapped letter's own sound, so anything logged in the next
  // five seconds could only come from a sequence still running.
  forgetSounds();
  run(5);
  EXPECT_TRUE(clipsOn("audio_src").empty());
}

TEST_F(SequenceTest, PageButtonsWrapByModeAndDoNothingInTheShortModes) {
  struct Case {
    const char* mode;
    const char* button;
    int presses;
    int page;    // after the presses
    bool pages;  // false in the modes whose page buttons do nothing, not even a sound
    int list;    // the list the mode shows, before and after paging
  };
  // The rows share one world, so each relies on the mode change going back to page 1: the first
  // row ends on page 3, yet the second expects one press left to wrap from 1 to 3 again. The
  // consonant list has two pages, so left gives 1 to 2, and two presses right give 1 to 2 to 1.
  const Case cases[] = {
      {"звуки", "LeftPesni", 1, 3, true, 0},    {"буквы", "LeftPesni", 1, 3, true, 1},
      {"soglas", "LeftPesni", 1, 2, true, 3},   {"звуки", "RightPesni", 3, 1, true, 0},
      {"soglas", "RightPesni", 2, 1, true, 3},  {"звуки", "RightPesni", 1, 2, true, 0},
      {"гласные", "LeftPesni", 1, 1, false, 2}, {"zvon", "RightPesni", 1, 1, false, 4},
      {"glux", "LeftPesni", 1, 1, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.button);
    gm().ChangeZvuki(c.mode);
    run(2.5f);
    forgetSounds();
    for (int i = 0; i < c.presses; ++i) {
      tap(c.button);
      run(2.5f);
    }
    EXPECT_EQ(gm().bc, c.page);
    // In a mode without paging the expected count is 0, which makes the vector below empty and so
    // demands complete silence.
    auto clicks = static_cast<size_t>(c.pages ? c.presses : 0);
    EXPECT_EQ(clipsOn("music_src"), std::vector<std::string>(clicks, "Music/DM-CGS-21"));
    EXPECT_TRUE(holdsList(gm(), c.list)) << "paging keeps the letters of the mode";
    EXPECT_EQ(object(c.button).GetComponent<engine::Button>()->interactable, c.pages)
        << "page buttons that do nothing look inactive";
  }
}

// Chosen in silence, a speed holds for the next letter tapped and the next sequence, until its button is
// pressed again; pressed while a letter sounds, it changes that sound at once, and a second press returns
// to normal.
TEST_F(SequenceTest, TheTurtleAndTheRabbitSetTheSpeedOfWhatPlaysNextUntilPressedAgain) {
  struct Case {
    const char* button;
    const char* other;
    float speed;
  };
  for (const Case& c : {Case{"Bt1", "Bt2", 1.5f}, Case{"Bt2", "Bt1", 0.6f}}) {
    SCOPED_TRACE(c.button);
    // The first round ends with Б still sounding; two seconds let it finish, so that the second
    // round also chooses its speed in silence.
    run(2);
    ASSERT_FALSE(gm().audio_src->isPlaying());
    EXPECT_TRUE(object(c.button).GetComponent<engine::Button>()->interactable);
    tap(c.button);
    EXPECT_FLOAT_EQ(gm().gspeed, c.speed) << "chosen in silence";
    EXPECT_FLOAT_EQ(scaleOf(c.button), 1.3f) << "the chosen speed shows";
    EXPECT_EQ(scaleOf(c.other), 1);
    tap("Level0");
    EXPECT_FLOAT_EQ(gm().audio_src->pitch(), c.speed) << "the next letter";
    run(2);
    tap("Level2");
    EXPECT_FLOAT_EQ(gm().audio_src->pitch(), c.speed) << "and the one after";
    run(2);
    forgetSounds();
    // The first letter does not come at once, so the loop below waits for it. Its limit of 60 is
    // on the world's total time, which both rounds share.
    tap("soundman");
    while (clipsOn("audio_src").empty() && world().time().time < 60) frames(1);
    ASSERT_TRUE(gm().sequencePlaying());
    EXPECT_FLOAT_EQ(gm().audio_src->pitch(), c.speed) << "the next sequence";
    tap("soundman");
    run(2);
    tap(c.button);
    EXPECT_EQ(gm().gspeed, 1) << "pressed again: normal";
    EXPECT_EQ(scaleOf(c.button), 1);
    tap("Level0");
    EXPECT_EQ(gm().audio_src->pitch(), 1);

    // The checks from here to the end of the round need a sounding letter, so no wait may be put
    // between them that outlasts it.
    tap("Level1");  // Б sounds 1.5 s
    ASSERT_EQ(clipsOn("audio_src").back(), "Music/Б");
    tap(c.button);
    EXPECT_FLOAT_EQ(gm().audio_src->pitch(), c.speed) << "the sounding letter changes at once";
    EXPECT_TRUE(gm().audio_src->isPlaying());
    // Switching goes straight from one speed to the other, without a press to return to normal
    // first.
    tap(c.other);
    EXPECT_FLOAT_EQ(scaleOf(c.other), 1.3f) << "the other speed takes over";
    EXPECT_EQ(scaleOf(c.button), 1);
    tap(c.other);
    EXPECT_EQ(gm().gspeed, 1);
    EXPECT_EQ(gm().audio_src->pitch(), 1);
    EXPECT_EQ(scaleOf("Bt1"), 1);
    EXPECT_EQ(scaleOf("Bt2"), 1);
    EXPECT_TRUE(gm().audio_src->isPlaying());
  }
}

TEST_F(SequenceTest, LoopTogglesWithItsButtonAndLabel) {
  auto labelColour = [&] { return object("Text_TImer1").GetComponent<engine::Text>()->color; };
  tap("Bt4");
  EXPECT_TRUE(gm().audio_src->loop());
  EXPECT_FLOAT_EQ(scaleOf("Bt4"), 1.3f);
  EXPECT_EQ(labelColour(), gm().colorar[4]);
  EXPECT_EQ(clipsOn("music_src"), std::vector<std::string>{"Music/button2"});
  tap("Bt4");
  EXPECT_FALSE(gm().audio_src->loop());
  EXPECT_EQ(scaleOf("Bt4"), 1);
  EXPECT_EQ(labelColour(), gm().colorar[0]);
  // Loop is switched on again so that the next tap has something to clear.
  tap("Bt4");
  tap("soundman");
  EXPECT_FALSE(gm().audio_src->loop()) << "sequence play never loops";
  EXPECT_EQ(scaleOf("Bt4"), 1);
}

TEST_F(SequenceTest, ShuffleKeepsTheLettersAndRebuildsTheGrid) {
  tap("Random");
  run(2.5f);
  std::vector<std::string> shown;
  for (auto& q : gm().questions) shown.push_back(q.Question);
  EXPECT_NE(shown, fullAlphabet());
  // Sorting both sides compares the contents without the order: a lost or doubled letter would
  // show as a difference.
  std::sort(shown.begin(), shown.end());
  auto sorted = fullAlphabet();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(shown, sorted);
  EXPECT_EQ(object("Level0").child(2)->GetComponent<engine::Text>()->text, gm().questions[0].Question);
}

// The selected letter stays the one selected where it has moved, and a tap on another letter unselects it.
TEST_F(SequenceTest, AShuffleKeepsTheSelectedLetterSelected) {
  tap("Level1");
  run(2);
  for (int round = 0; round < 3; ++round) {
    tap("Random");
    run(2.5f);
    ASSERT_EQ(gm().questions[static_cast<size_t>(gm().ID2)].Question, "Б");
  }
  // Б may have landed at index 0, where Level0 would be the selected letter itself; the choice
  // makes sure another letter is tapped.
  tap(gm().ID2 == 0 ? "Level1" : "Level0");
  EXPECT_EQ(std::count_if(gm().questions.begin(), gm().questions.end(), [](auto& q) { return q.Down; }), 1);
}

TEST_F(SequenceTest, SongPanelShowsThePictureOfTheSelectedLetterAndCloses) {
  // The song panel looks for a picture named after the letter with _pic, so one is put in place
  // before the panel opens.
  std::filesystem::copy_file(content_.path() / "Sprites/Б1.png", content_.path() / "Sprites/Б_pic.png");
  tap("Level1");
  tap("ShowPesnia");
  ASSERT_TRUE(active("Pn_Pesni"));
  EXPECT_EQ(gm().Img_Pesni->GetComponent<engine::Image>()->sprite->path, "Sprites/Б_pic");
  tap("ClosePesnia");
  EXPECT_FALSE(active("Pn_Pesni"));
}

}  // namespace
}  // namespace alphabet_test
