// The letter slide show: the row from the alphabet's list, the slides with the letter coloured in its
// words, speaking the letter and the word, the voicing button, stepping through the letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "engine/ui/scratch_card.h"
#include "engine/ui/scroll_view.h"
#include "games/words/SlideShowManager.h"
#include "menu/LetterSound.h"
#include "menu/support/collection.h"

namespace {

using Strings = std::vector<std::string>;

// Compared exactly with the colours on screen, and also turned into the hex code expected in the
// word's markup, so a change of either colour in the game has to be repeated here.
const engine::Color kVowels{0.9f, 0.12f, 0.25f, 1};
const engine::Color kConsonants{0.12f, 0.4f, 0.9f, 1};

// Fixture that treats the text of a letter as its identity: the slide's big letter is looked up
// among the row's buttons, which works as long as no two buttons carry the same text. The row is
// read afresh on each call because reopening the show builds new buttons.
class SlideShowTest : public CollectionTest {
 protected:
  void openShow() {
    launch();
    game->tap("OpenSlideShow");
  }
  SlideShowManager& show() { return component<SlideShowManager>("SlideShow"); }
  // The row's letter buttons in order (those of earlier openings are gone).
  std::vector<SlideShowLetter*> row() {
    std::vector<SlideShowLetter*> out;
    // A button of an earlier opening can still be among the children while marked destroyed;
    // counting it would give a reopened row more than its four letters.
    for (auto& child : game->object("letterContent").children())
      if (!child->destroyed()) out.push_back(child->GetComponent<SlideShowLetter>());
    return out;
  }
  std::string letterOf(int k) { return row().at(k)->letterTxt->text; }
  // The place in the row of the letter the slide shows.
  int shownLetter() {
    auto letters = row();
    std::string big = game->text("bigLetter");
    auto shown = std::find_if(letters.begin(), letters.end(),
                              [&](SlideShowLetter* l) { return l->letterTxt->text == big; });
    // The result is -1 when no button carries the slide's letter, which the random test treats as
    // a failure.
    return shown == letters.end() ? -1 : static_cast<int>(shown - letters.begin());
  }
  // Returns the places of all marked buttons and not just the first, so that two letters
  // underlined at once show up as a failure.
  std::vector<int> underlined() {
    std::vector<int> out;
    auto letters = row();
    for (size_t k = 0; k < letters.size(); ++k)
      if (letters[k]->underLine->gameObject().activeSelf()) out.push_back(static_cast<int>(k));
    return out;
  }
  // Here k is a place in the row, counted from 0; at() throws when the row is shorter than that.
  void tapLetter(int k) { game->tap("letterContent/" + row().at(k)->gameObject().name); }
  engine::ScratchCard& cover() { return component<engine::ScratchCard>("SlideShow/bloom"); }
  // The finger rubs the cover from its top down to `part` of its height.
  void rub(float part) {
    engine::WorldRect r = game->object("SlideShow/bloom").worldRect();
    // y grows downward, so the top edge is the centre minus half the height. Both turning points
    // lie 20 units inside the cover, which keeps the finger on it for the whole stroke.
    float top = r.center.y - r.size.y / 2, left = r.center.x - r.size.x / 2 + 20,
          right = left + r.size.x - 40;
    std::vector<engine::Vec2> path;
    // Passes lie 90 units apart, the first 40 below the top. On a cover 500 high, part 0.5 gives
    // passes at 40, 130 and 220, and part 1 adds 310, 400 and 490. When part of the height comes
    // to less than 40, no pass is added and the path stays empty.
    for (float y = top + 40; y <= top + part * r.size.y; y += 90) {
      // Each pass adds two points, so the size is a multiple of 4 on every second pass. The first
      // runs left to right, the next right to left, and the finger moves down along the side it
      // has just reached instead of crossing back.
      bool ahead = path.size() % 4 == 0;
      path.push_back({ahead ? left : right, y});
      path.push_back({ahead ? right : left, y});
    }
    dragThrough({left, top + 40}, path);
  }
  std::string code(engine::Color c) {
    return "#" + engine::hexColor(c);
  }
};

TEST_F(SlideShowTest, OpensOnTheFirstLetterOfTheAlphabetsListWithItsFirstWord) {
  openShow();
  ASSERT_EQ(row().size(), 4u);
  EXPECT_EQ((Strings{letterOf(0), letterOf(1), letterOf(2), letterOf(3)}), (Strings{"А", "Б", "В", "Ъ"}));
  EXPECT_EQ(underlined(), std::vector<int>{0});
  EXPECT_EQ(game->text("bigLetter"), "А");
  EXPECT_EQ(game->text("smallLetter"), "а");
  EXPECT_EQ(game->color("bigLetter"), kVowels);
  // Every а of the word is coloured.
  std::string a = "<color=" + code(kVowels) + ">а</color>";
  EXPECT_EQ(game->text("lvlWord"), a + "н" + a + "н" + a + "с");
  // The list is exact: opening plays the button's click and the letter, and the word is not among
  // them.
  EXPECT_EQ(game->takeClips(), (Strings{"Music/Sfx/click", "Music/А"}));
  EXPECT_TRUE(game->active("_voicingButton"));
}

TEST_F(SlideShowTest, TheRowColoursVowelsAndConsonantsAndLeavesASignInItsOwnColour) {
  openShow();
  auto letters = row();
  EXPECT_EQ(letters[0]->normalColor, kVowels);
  EXPECT_TRUE(letters[0]->IsVowel);
  EXPECT_EQ(letters[1]->normalColor, kConsonants);
  EXPECT_EQ(letters[1]->letterTxt->color, kConsonants);
  // The sign's own colour is not pinned to a value; it just has to differ from both letter
  // colours. Its slide is another matter, since big letter and word there use the consonant
  // colour.
  engine::Color sign = letters[3]->normalColor;
  EXPECT_NE(sign, kVowels);
  EXPECT_NE(sign, kConsonants);
  tapLetter(3);
  EXPECT_EQ(game->color("bigLetter"), kConsonants) << "a sign's slide takes the consonant colour";
  EXPECT_NE(game->text("lvlWord").find("<color=" + code(kConsonants) + ">ъ</color>"), std::string::npos);
  EXPECT_EQ(underlined(), std::vector<int>{3});
}

TEST_F(SlideShowTest, ThePictureSpeaksTheLetterThenTheWordAndCyclesThroughTheWords) {
  openShow();
  tapLetter(1);
  // Choosing the letter makes sounds of its own; they are dropped so that the first round of the
  // loop sees just what the tap on the picture plays.
  game->takeSounds();
  // The first tap shows and speaks word 0 again, then the others, then word 0.
  for (const char* word : {"банан", "бабочка", "белка", "банан"}) {
    game->tap("wordImageButton");
    EXPECT_EQ(game->takeClips(), Strings{"Music/Б"}) << word;
    EXPECT_NE(game->text("lvlWord").find("</color>"), std::string::npos);
    auto& picture = component<engine::Image>("SlideShow/lvlImage").sprite;
    // Stops the test here if there is no picture, since the next line reads its path.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->path, std::string("Words/") + word);
    // The letter clip lasts 0.3 s, so this check falls about where the letter ends and the pause
    // begins. The second 0.3 s, 0.6 s in all, has to reach the start of the word.
    game->run(0.3f);
    EXPECT_TRUE(game->takeClips().empty()) << "a pause between the letter and its word";
    game->run(0.3f);
    EXPECT_EQ(game->takeClips(), Strings{std::string("Words/") + word});
  }
}

TEST_F(SlideShowTest, TheVoicingButtonPlaysTheWordsExtraClipAndHidesWithoutOne) {
  openShow();
  game->takeSounds();
  game->tap("_voicingButton");
  EXPECT_EQ(game->takeClips(), Strings{"Voicing/ананас"});
  game->tap("wordImageButton");  // word 0 again
  // Two taps are needed to reach word 1, because the first one after opening shows word 0 again.
  game->tap("wordImageButton");  // word 1, арбуз, has no voicing
  EXPECT_FALSE(game->active("_voicingButton"));
  tapLetter(2);
  EXPECT_FALSE(game->active("_voicingButton")) << "В has no voicing at all";
}

TEST_F(SlideShowTest, TheArrowsStepThroughTheLettersAndStopAtBothEnds) {
  openShow();
  game->takeSounds();
  // At the first letter the left arrow changes nothing and plays nothing, not even a click.
  game->tap("left");
  EXPECT_EQ(shownLetter(), 0);
  EXPECT_TRUE(game->takeClips().empty());
  for (int k = 1; k < 4; ++k) {
    game->tap("right");
    EXPECT_EQ(shownLetter(), k);
    EXPECT_EQ(underlined(), std::vector<int>{k});
  }
  // Position 1 is the far end of the row, so stepping to the last letter has to have scrolled it
  // into view.
  EXPECT_FLOAT_EQ(component<engine::ScrollView>("SlideShowLetters").horizontalNormalizedPosition(), 1);
  game->takeSounds();
  // Starts the letter's speech, so that the step past the end has something to stop.
  game->tap("wordImageButton");
  game->tap("right");
  EXPECT_EQ(shownLetter(), 3);
  // Voices of other objects may go on; a voice counts against the test when its source is the
  // SlideShow object. The source is checked for null before its object is read.
  EXPECT_TRUE(game->world.audio().voices().empty() ||
              std::none_of(game->world.audio().voices().begin(), game->world.audio().voices().end(),
                           [](auto& v) { return v.source && v.source->gameObject().name == "SlideShow"; }))
      << "stepping past the end only stops the sound";
}

TEST_F(SlideShowTest, ChangingTheLetterWhileAWordWaitsDropsThatWord) {
  openShow();
  // Says the letter А and leaves ананас waiting. The step to the next letter comes before that
  // word is due and has to cancel it.
  game->tap("wordImageButton");
  game->tap("right");
  // Drops what the step itself played, so that any clip started in the following half second fails
  // the test.
  game->takeSounds();
  game->run(0.5f);
  EXPECT_EQ(game->takeClips(), Strings{}) << "ананас belongs to the slide that is gone";
  EXPECT_EQ(game->text("bigLetter"), "Б");
}

TEST_F(SlideShowTest, EachOpeningStartsAgainAtTheFirstLetterAndBackLeavesForTheMenu) {
  openShow();
  // Two steps lead to В, so a show that remembered its place would reopen there and not at А.
  game->tap("right");
  game->tap("right");
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("SlideShow"));
  EXPECT_TRUE(game->active("MainMenu"));
  game->tap("OpenSlideShow");
  game->frame();
  EXPECT_EQ(row().size(), 4u);
  EXPECT_EQ(shownLetter(), 0);
  EXPECT_EQ(game->text("bigLetter"), "А");
  EXPECT_EQ(underlined(), std::vector<int>{0});
}

TEST_F(SlideShowTest, ScratchModeCoversTheSlideAndTheScratchedCoverRevealsTheWordWithItsSounds) {
  openShow();
  auto& toggle = component<ScratchButtonView>("ScratchToggle");
  EXPECT_EQ(toggle.Image->sprite, show()._scratchOff);
  EXPECT_FALSE(game->active("SlideShow/bloom"));
  game->tap("ScratchToggle");
  EXPECT_TRUE(show().scratching());
  EXPECT_TRUE(game->active("SlideShow/bloom"));
  EXPECT_EQ(toggle.Image->sprite, show()._scratchOn);
  EXPECT_TRUE(underlined().empty()) << "which letter it is, the child scratches to find out";
  rub(0.5f);
  EXPECT_TRUE(game->active("SlideShow/bloom")) << "half of it is not enough";
  // The half rub made noise as well; emptying the queue here leaves the speech check with the
  // sounds from the completing rub onwards.
  game->takeSounds();
  rub(1);
  game->run(0.3f);
  EXPECT_FALSE(game->active("SlideShow/bloom"));
  std::vector<Sound> said;
  // The scratching noise is left out by its source, since the speech comes from the SlideShow
  // object itself.
  for (auto& sound : game->takeSounds())
    if (sound.source == "SlideShow") said.push_back(sound);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].clip, "Music/А");
  EXPECT_EQ(said[1].clip, "Words/ананас");
  EXPECT_NEAR(said[1].t - said[0].t, 0.3 + letterWordPause, 0.011)
      << "the word once the letter is said and a pause";
  EXPECT_NE(game->text("lvlWord").find("</color>"), std::string::npos);
}

TEST_F(SlideShowTest, AScratchedSlideThenChangedIsCoveredAgainByTheArrowsButNotByTheRow) {
  openShow();
  game->tap("ScratchToggle");
  rub(1);
  ASSERT_FALSE(game->active("SlideShow/bloom"));
  game->tap("right");
  EXPECT_TRUE(game->active("SlideShow/bloom"));
  EXPECT_FLOAT_EQ(cover().erasedShare(), 0) << "whole again";
  EXPECT_FALSE(cover().completed());
  EXPECT_EQ(game->text("bigLetter"), "Б");
  // A second full rub on the same cover must complete it again, which shows that the arrow reset
  // the completed state along with the erased area.
  rub(1);
  EXPECT_FALSE(game->active("SlideShow/bloom"));
  tapLetter(3);
  EXPECT_FALSE(game->active("SlideShow/bloom")) << "a letter of the row changes the slide without a cover";
  EXPECT_EQ(game->text("bigLetter"), "Ъ");
  // Scratch mode is still on although no cover shows, so even a letter chosen in the row is not
  // underlined.
  EXPECT_TRUE(underlined().empty());

  game->tap("ScratchToggle");  // off
  EXPECT_FALSE(show().scratching());
  EXPECT_TRUE(underlined().empty()) << "until the child chooses a letter";
  tapLetter(1);
  EXPECT_EQ(underlined(), std::vector<int>{1});
  // The mode is switched on again just before leaving, so that the reopened show has something to
  // reset.
  game->tap("ScratchToggle");
  game->world.pressBackKey();
  game->frame();
  game->tap("OpenSlideShow");
  EXPECT_FALSE(show().scratching()) << "each opening starts without the cover";
  EXPECT_FALSE(game->active("SlideShow/bloom"));
}

// Taps and rubs on everything in every order: the underlined letter, if any, is the slide's letter (none
// in scratch mode), the cover shows only in scratch mode, the word is one of that letter's words, and the
// next word index stays within them.
TEST_F(SlideShowTest, RandomTapsKeepTheSlideOnTheChosenLetter) {
  // The seed is printed in the failure messages, with the latest steps in most of them, so that a
  // failing run can be repeated.
  const unsigned seed = testSeed();
  std::mt19937 random(seed);
  openShow();
  // Four of these are actions handled by name below: letter, pause, reopen and rub. The others are
  // object names, tapped when the object is active, so a hidden voicing button turns the step into
  // a no-op.
  const Strings targets = {"left",           "right",         "wordImageButton",
                           "_voicingButton", "letter",        "pause",
                           "reopen",         "ScratchToggle", "rub"};
  Strings steps;
  for (int step = 0; step < 1200; ++step) {
    const std::string& what = targets[random() % targets.size()];
    steps.push_back(what);
    // Keeps the last eight steps for the failure message.
    if (steps.size() > 8) steps.erase(steps.begin());
    if (what == "letter") {
      tapLetter(static_cast<int>(random() % 4));
    } else if (what == "pause") {
      // Between 0 and 0.49 s, so a pause can end while the 0.3 s letter is still being said or
      // after it.
      game->run(static_cast<float>(random() % 50) / 100);
    } else if (what == "rub") {
      if (game->active("SlideShow/bloom")) rub(static_cast<float>(random() % 100) / 100);
    } else if (what == "reopen") {
      game->world.pressBackKey();
      game->frame();
      game->tap("OpenSlideShow");
    } else if (game->active(what)) {
      game->tap(what);
    }
    int active = shownLetter();
    ASSERT_GE(active, 0) << "seed " << seed << " " << testing::PrintToString(steps);
    std::string plain = game->text("lvlWord");
    // Takes the colour tags out to get the bare word. An opening tag is erased from its < to the
    // next >, whatever the code in it, and the closing tag by its fixed length of 8. So
    // <color=#FF0B4D>а</color>рбуз becomes а</color>рбуз and then арбуз.
    for (size_t at; (at = plain.find("<color=")) != std::string::npos;)
      plain.erase(at, plain.find('>', at) - at + 1);
    for (size_t at; (at = plain.find("</color>")) != std::string::npos;) plain.erase(at, 8);
    const auto& levels = show().levels;
    // The level is found by the text of the shown letter, so the check ties the word on the slide
    // to that very letter and not just to the alphabet.
    auto level =
        std::find_if(levels.begin(), levels.end(), [&](auto& l) { return l.word == letterOf(active); });
    ASSERT_NE(level, levels.end());
    bool known = std::find(level->words.begin(), level->words.end(), plain) != level->words.end();
    std::vector<int> marked = underlined();
    // An empty row is accepted outside scratch mode too: after the mode is switched off nothing is
    // underlined until a letter is chosen. What must not happen is a mark on a letter other than
    // the one shown.
    bool rowOk = show().scratching() ? marked.empty() : marked.empty() || marked == std::vector<int>{active};
    ASSERT_TRUE(rowOk) << "seed " << seed << " " << testing::PrintToString(steps);
    ASSERT_TRUE(show().scratching() || !game->active("SlideShow/bloom")) << "seed " << seed;
    ASSERT_TRUE(known) << plain << "; seed " << seed << " " << testing::PrintToString(steps);
  }
}

}  // namespace
