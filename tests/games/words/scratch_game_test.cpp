// Scratch letters on the real scene 0: the three cards scratched through the pointer queue, what a
// scratched card reveals and says, the next-letter button, the stars and the victory, and leaving the game.
// Fixture lengths: letters 0.3 s, words 0.4 s, praise 0.2 s; the letters are drawn in the fallback font.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "games/support/word_games.h"
#include "games/words/ScratchCardCreator.h"
#include "menu/LetterSound.h"
#include "menu/support/menu_game.h"

namespace {

// Fixture that reads the round from two sides: the creator's own lists and the scene objects
// reached by path. Indexes differ between the two: card, cover and the creator's lists count from
// 0, while object names and starLit count from 1, so cover(0) is Letter1/Cover.
class ScratchGameTest : public MenuTest {
 protected:
  void open(int letter = 0) {
    launchAtLetter(letter);
    reopen();
  }
  // The game again from the letter's panel.
  void reopen() {
    game->tap("pnGame/ScratchLauncher/PlayGame");
    // A failed ASSERT in a helper leaves just that helper, so the calling test still runs on and
    // reports its own failures as well.
    ASSERT_TRUE(game->active("scratchLvl"));
    // Sounds of the opening are dropped here, so a later takeSounds holds what the test itself
    // caused.
    game->takeSounds();
  }
  void back() {
    game->world.pressBackKey();
    game->frame();
  }
  // Read from Instance on each call and not kept, so the reference follows whichever creator is
  // current after the game is opened again.
  ScratchCardCreator& creator() const { return *ScratchCardCreator::Instance; }
  engine::ScratchCard& card(int k) const { return *creator().scratchCardManager[k]; }
  std::string cover(int k) const { return "scratchLvl/Letter" + std::to_string(k + 1) + "/Cover"; }
  std::vector<std::string> activeGroups() const {
    std::vector<std::string> active;
    for (auto& group : creator().letterObject)
      if (group->activeSelf()) active.push_back(group->name);
    return active;
  }
  // A star is lit when it carries the creator's starSprite; starLit(1) looks at stars[0].
  bool starLit(int i) const { return creator().stars[i - 1]->sprite == creator().starSprite; }
  // Takes the whole sound queue and keeps the clips whose source is scratchLvl. The other sounds
  // are lost with it, so a test that also needs the scratching noise has to call takeSounds
  // directly.
  std::vector<std::string> gameClips() {
    std::vector<std::string> clips;
    for (auto& s : game->takeSounds())
      if (s.source == "scratchLvl") clips.push_back(s.clip);
    return clips;
  }
};

TEST_F(ScratchGameTest, TheFirstCardOfTheLevelsLetterComesWithThreeDifferentColours) {
  set("ActiveFindWordLvlPn", 1);
  open(2);
  EXPECT_EQ(get("ActiveScratchLvlPn"), 1);
  EXPECT_EQ(get("ActiveFindWordLvlPn", -1), 0);
  EXPECT_EQ(activeGroups(), std::vector<std::string>{"Letter1"});
  EXPECT_FALSE(game->active("scratchLvl/nextLetter"));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(creator().scratchedLetter[k]->sprite->glyph, "В");
    EXPECT_EQ(creator().letter[k]->sprite, creator().scratchedLetter[k]->sprite);
    EXPECT_EQ(creator().fullLetterImage[k]->sprite->glyph, "В");
    EXPECT_GT(creator().fullLetterImage[k]->sprite->outline, 0);
    EXPECT_EQ(card(k).erasedShare(), 0);
  }
  // Three different colours could come up once by luck, hence twenty openings. The set holds red,
  // green and blue triples, so its size drops to 2 as soon as two letters share a colour.
  for (int opening = 0; opening < 20; ++opening) {
    std::set<std::vector<float>> colours;
    for (auto& image : creator().letter) colours.insert({image->color.r, image->color.g, image->color.b});
    EXPECT_EQ(colours.size(), 3u) << opening;
    back();
    reopen();
  }
}

TEST_F(ScratchGameTest, ATapOnTheCardIsNotAStroke) {
  open();
  game->tap(cover(0));
  EXPECT_EQ(card(0).erasedShare(), 0);
  EXPECT_TRUE(game->takeSounds().empty());
}

TEST_F(ScratchGameTest, ACardCompletesAsSoonAsTheLettersThresholdIsReached) {
  for (float threshold : {0.6f, 0.85f}) {
    store.DeleteAll();
    open(1);
    // The threshold is changed on entry 1, the letter that open(1) launched, and the game is then
    // left and entered again so that the new round starts with it.
    creator().letters[1].scratchProgress = threshold;
    back();
    reopen();
    float before = 0;
    for (float part = 0.1f; part <= 1 && creator().starCount() == 0; part += 0.1f) {
      // Read ahead of each rub, so when the loop ends this is the share before the completing rub.
      // Together with the share afterwards it brackets the threshold: below it no star, at or
      // above it one star.
      before = card(0).erasedShare();
      rub(*game, cover(0), part);
    }
    EXPECT_EQ(creator().starCount(), 1) << threshold;
    EXPECT_LT(before, threshold);
    EXPECT_GE(card(0).erasedShare(), threshold);
    EXPECT_TRUE(card(0).completed());
  }
}

TEST_F(ScratchGameTest, AScratchedCardShowsItsWordSaysItAndEarnsAStar) {
  open(0);
  // A partial rub comes first so that the scratching noise, whose source is the cover, can be told
  // from the speech, whose source is scratchLvl.
  rub(*game, cover(0), 0.3f);
  auto rubbing = game->takeSounds();
  ASSERT_FALSE(rubbing.empty());
  EXPECT_EQ(rubbing.front().clip, "Music/Sfx/scratch");
  EXPECT_EQ(rubbing.front().source, "Cover");
  rub(*game, cover(0));
  EXPECT_EQ(creator().starCount(), 1);
  EXPECT_FALSE(game->active(cover(0))) << "what is left of the cover goes";
  EXPECT_EQ(creator().letter[0]->color, creator().completeColor);
  EXPECT_TRUE(game->active("scratchLvl/Letter1/WordImage"));
  EXPECT_EQ(creator().wordImages[0]->sprite->path, "Words/арбуз");
  // The level's letter is А, but the word holds it in lower case, and that lower-case letter is
  // the one wrapped in the colour tag. The leading space belongs to the expected text.
  EXPECT_EQ(game->text("scratchLvl/Letter1/WordText"), " <color=#FF0B4D>а</color>рбуз");
  EXPECT_TRUE(starLit(1));
  EXPECT_FALSE(starLit(2));
  EXPECT_EQ(get("ScratchGame0"), 1);
  EXPECT_TRUE(game->active("scratchLvl/nextLetter"));
  game->run(1.5f);
  std::vector<Sound> said;
  for (auto& s : game->takeSounds())
    if (s.source == "scratchLvl") said.push_back(s);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0].clip, "Music/А");
  EXPECT_EQ(said[1].clip, "Words/арбуз");
  // rfind with position 0 tests for a prefix, so any praise clip will do.
  EXPECT_EQ(said[2].clip.rfind("Music/Praise/", 0), 0u);
  const auto letterLength = game->world.resources().LoadClip("Music/А")->length;
  EXPECT_NEAR(said[1].t - said[0].t, letterLength + letterWordPause, 0.02)
      << "the word a short pause after the letter has been said";
}

TEST_F(ScratchGameTest, NextLetterCutsOffTheSpeechAndShowsTheNextCard) {
  open(0);
  rub(*game, cover(0));
  // The letter lasts 0.3 s, so after 0.1 s it is still being said and the word is still to come.
  // The queue is then emptied, which leaves the check below with nothing but clips started after
  // the tap.
  game->run(0.1f);
  game->takeSounds();
  game->tap("scratchLvl/nextLetter");
  EXPECT_FALSE(game->active("scratchLvl/nextLetter"));
  EXPECT_EQ(activeGroups(), std::vector<std::string>{"Letter2"});
  game->run(1);
  EXPECT_TRUE(gameClips().empty()) << "neither the word nor the praise follows";
  EXPECT_EQ(card(1).erasedShare(), 0);
  rub(*game, cover(1));
  EXPECT_EQ(creator().starCount(), 2);
  EXPECT_EQ(creator().wordImages[1]->sprite->path, "Words/автобус");
}

TEST_F(ScratchGameTest, TheThirdCardWinsWithTheVictoryFourSecondsLater) {
  open(0);
  double completed = -1;
  // Notes the world time at which the third card completes; the initial -1 stays if the event
  // never fires, and the ASSERT below catches that.
  card(2).onCompleted.AddListener([&](float) { completed = game->world.time().time; });
  winScratch(*game);
  EXPECT_EQ(creator().starCount(), 3);
  EXPECT_FALSE(game->active("scratchLvl/nextLetter"));
  ASSERT_GT(completed, 0);
  // Time may have passed since the completion, so the wait is worked out from it: with 0.5 s
  // already gone this runs 3.45 s. The two checks then fall at about 3.95 s and 4.05 s, on either
  // side of the four seconds.
  game->run(static_cast<float>(completed + 3.95 - game->world.time().time));
  EXPECT_FALSE(game->active("victoryPn"));
  game->run(0.1f);
  EXPECT_TRUE(game->active("victoryPn"));
  EXPECT_EQ(game->text("victoryLearnedLetter"), "А");
}

TEST_F(ScratchGameTest, ACardReportsItsCompletionOnceWhateverIsScratchedAfter) {
  open(0);
  rub(*game, cover(0));
  // The cover is inactive once its card is complete, so these two crossing strokes are handed
  // straight to the card and not sent through the pointer. A second report would raise the star
  // count to 2 and light the next star.
  card(0).Scratch({-1000, 0}, {1000, 0});
  card(0).Scratch({0, -1000}, {0, 1000});
  EXPECT_EQ(creator().starCount(), 1);
  EXPECT_FALSE(starLit(2));
}

TEST_F(ScratchGameTest, TheBackKeyDropsTheRoundKeepsItsStarsAndAReturnStartsClean) {
  open(1);
  rub(*game, cover(0));
  back();
  EXPECT_FALSE(game->active("scratchLvl"));
  EXPECT_TRUE(game->active("pnGame"));
  EXPECT_EQ(game->text("currentWord"), "Б");
  EXPECT_EQ(game->text("starsText"), std::to_string(get("AllStarCount"))) << "the star balance";
  // The earned star stays in the store under ScratchGame1, while the reopened round below starts
  // with star 1 dark: saved result and round display are separate.
  EXPECT_EQ(get("ScratchGame1"), 1);

  reopen();
  EXPECT_EQ(activeGroups(), std::vector<std::string>{"Letter1"});
  EXPECT_TRUE(game->active(cover(0)));
  EXPECT_EQ(card(0).erasedShare(), 0);
  EXPECT_FALSE(card(0).completed());
  EXPECT_FALSE(starLit(1));
  EXPECT_FALSE(game->active("scratchLvl/nextLetter"));
  EXPECT_FALSE(game->active("scratchLvl/Letter1/WordImage"));
  EXPECT_EQ(game->text("scratchLvl/Letter1/WordText"), "");
  // The second opening must not have added another listener, for then this one completion would
  // count two stars.
  rub(*game, cover(0));
  EXPECT_EQ(creator().starCount(), 1) << "one listener per card, however often the game opened";
}

TEST_F(ScratchGameTest, TheExitControlReloadsThePlainMenu) {
  open(0);
  rub(*game, cover(0), 0.5f);
  game->tap("scratchLvl/ExitButton");
  // The key still says 1 after the exit, yet the reload shows neither the game nor the letter's
  // panel. The back key differs: it returns to pnGame.
  EXPECT_EQ(get("ActiveScratchLvlPn"), 1);
  EXPECT_FALSE(game->active("scratchLvl"));
  EXPECT_FALSE(game->active("pnGame"));
  EXPECT_TRUE(game->active("MainMenu"));
}

}  // namespace
