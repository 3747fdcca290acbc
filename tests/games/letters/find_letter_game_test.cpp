// The find-the-letter game on the real scene 0: taps through the engine's pointer queue on the simulated
// clock, the answer line, the sounds with their waits, the stars and the victory.
// Fixture lengths: А 0.4 s, the spoken words 0.3 s.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/PrefsKeys.h"
#include "engine/ui/image.h"
#include "games/letters/ItemLetterBoard.h"
#include "games/support/letter_field.h"
#include "menu/support/menu_game.h"

namespace {

// Plays rounds of the find-the-letter game and checks what a player sees and hears. open()
// launches the menu at a letter, starts the game from its launcher, lets the opening pass and
// drops its sounds; from then on ItemLetterBoard::Instance is the board under test. The tests pick
// tiles through targets() and others(), tap them, move the clock with run() and read the answer
// line, tile colours, stars and timed sounds. Because the clock is simulated, waits can be checked
// to within hundredths of a second.
const engine::Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
const engine::Color kColorOfА{0.93f, 0.66f, 0.42f, 1};  // the fixture level's backGroundColor

// Repeats a whole string, since А takes two bytes in UTF-8 and cannot be given to the
// std::string(count, char) constructor.
std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class FindLetterGameTest : public MenuTest {
 protected:
  void open(int letter = 0) {
    launchAtLetter(letter);
    set(PrefsKeys::ActiveScratchLvlPn, 1);
    game->tap("pnGame/LetterLauncher/PlayGame");
    ASSERT_TRUE(game->active("letterGamePn"));
    game->run(1.5f);
    game->takeSounds();
  }

  ItemLetterBoard& board() const { return *ItemLetterBoard::Instance; }
  // The panel closed and opened again in place, as a second start from the game panel does.
  void reopen() {
    game->object("letterGamePn").SetActive(false);
    game->object("letterGamePn").SetActive(true);
    game->frame();
    game->takeSounds();
  }
  void tap(Letter* tile) { game->tap(tile->gameObject()); }
  std::string answer() const { return game->text("letterGamePn/answerText"); }
  int starsLit() const {
    int lit = 0;
    for (int i = 1; i <= 3; ++i)
      lit += game->object("letterGamePn/Star" + std::to_string(i)).GetComponent<engine::Image>()->color ==
             board().starColor;
    return lit;
  }
  void findAll() {
    for (Letter* t : targets(board())) tap(t);
  }
  // What was heard since the last call, each with the seconds after the first of them.
  std::vector<std::string> heard() {
    std::vector<std::string> heard;
    auto sounds = game->takeSounds();
    for (auto& s : sounds) {
      // Rounding comes before the cut to four characters: 0.1499 becomes 0.15, where a bare cut
      // would give 0.14. The form holds below 10 s, and an empty list never reaches front().
      double after = std::round((s.t - sounds.front().t) * 100) / 100;
      heard.push_back(s.clip + " " + s.how + " +" + std::to_string(after).substr(0, 4));
    }
    return heard;
  }
};

TEST_F(FindLetterGameTest, EveryDealHasThreeTargetsAndTheLetterNowhereElse) {
  open(1);
  EXPECT_EQ(get("ActiveWordLvlPn"), 1);
  EXPECT_EQ(get(PrefsKeys::ActiveScratchLvlPn, -1), 0);
  EXPECT_EQ(game->text("letterGamePn/letterTxt"), "Б");
  for (int deal = 0; deal < 30; ++deal) {
    SCOPED_TRACE(deal);
    EXPECT_EQ(answer(), "---");
    auto found = targets(board());
    ASSERT_EQ(found.size(), 3u);
    for (Letter* t : found) {
      EXPECT_EQ(t->letterText->text, "Б");
      EXPECT_EQ(t->selectColor, (engine::Color{0.5f, 0.7f, 0.9f, 1}));
    }
    for (Letter* t : others(board())) EXPECT_NE(t->letterText->text, "Б");
    reopen();
  }
  EXPECT_EQ(board().letters.size(), 15u);
}

TEST_F(FindLetterGameTest, EachFindFillsTheNextDashAndSpeaksTheLetter) {
  open();
  auto found = targets(board());
  const std::vector<std::string> lines = {"А--", "АА-", "ААА"};
  for (size_t i = 0; i < found.size(); ++i) {
    // The tiles are tapped from last to first, yet the line fills from the left: it counts finds
    // and does not mirror tile positions.
    tap(found[2 - i]);
    EXPECT_EQ(answer(), lines[i]);
    EXPECT_EQ(found[2 - i]->backgroundImage->color, kColorOfА);
    EXPECT_EQ(found[2 - i]->letterText->color, kBlack) << "white would not show on the light orange";
    EXPECT_TRUE(found[2 - i]->Founded);
    game->run(0.2f);
    auto sounds = heard();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "Music/Sfx/correct free +0.00");
    EXPECT_EQ(sounds[1], "Music/А play +0.15");
  }
  EXPECT_EQ(game->text("letterGamePn/AnswerLine/Slot2/SlotLetter"), "А");
  EXPECT_EQ(starsLit(), 1);
  EXPECT_EQ(get("ItemLetterGame0"), 1);
}

TEST_F(FindLetterGameTest, AWrongTapAfterTwoFindsStartsTheAttemptAnew) {
  open();
  auto found = targets(board());
  Letter* wrong = others(board()).front();
  tap(found[0]);
  tap(found[1]);
  // The second letter ends 0.15 + 0.4 = 0.55 s after its tap, so at 0.6 s nothing of it is left to
  // mix with the sounds of the wrong tap.
  game->run(0.6f);
  game->takeSounds();
  tap(wrong);
  EXPECT_EQ(answer(), "---");
  for (Letter* f : {found[0], found[1]}) {
    EXPECT_EQ(f->backgroundImage->color, kWhite);
    EXPECT_EQ(f->letterText->color, kBlack);
    EXPECT_FALSE(f->Founded);
    EXPECT_TRUE(f->CorrectLetter);
    EXPECT_EQ(f->letterText->text, "А") << "the targets stay where they are";
  }
  EXPECT_EQ(wrong->backgroundImage->color, wrong->wrongColor);
  game->run(0.2f);
  EXPECT_EQ(heard(), (std::vector<std::string>{"Music/Sfx/wrong free +0.00",
                                               "Music/" + wrong->letterText->text + " play +0.15"}));
  game->run(0.1f);
  EXPECT_EQ(wrong->backgroundImage->color, kWhite);
  findAll();
  EXPECT_EQ(starsLit(), 1) << "all three found again";
}

TEST_F(FindLetterGameTest, AFoundTileTappedAgainCountsAsWrong) {
  open();
  Letter* first = targets(board()).front();
  tap(first);
  game->takeSounds();
  tap(first);
  EXPECT_EQ(answer(), "---");
  EXPECT_FALSE(first->Founded);
  EXPECT_FALSE(first->Selected());
  EXPECT_EQ(first->backgroundImage->color, first->wrongColor) << "it flashes as any wrong tile";
  EXPECT_EQ(game->takeClips().front(), "Music/Sfx/wrong");
  game->run(0.3f);
  EXPECT_EQ(first->backgroundImage->color, kWhite);
}

TEST_F(FindLetterGameTest, UnderRapidTapsATileStaysRedUntilAQuarterSecondAfterTheLast) {
  open();
  Letter* wrong = others(board()).front();
  for (int i = 0; i < 3; ++i) {
    tap(wrong);
    game->run(0.1f);
  }
  // The taps fall about 0.1 s apart, so the loop ends 0.1 s after the last and this reaches 0.23
  // s, just short of 0.25; the 0.03 s below pass it. The first tap's wait would have ended before,
  // so a tile still red proves that each tap starts the wait again.
  game->run(0.13f);
  EXPECT_EQ(wrong->backgroundImage->color, wrong->wrongColor);
  game->run(0.03f);
  EXPECT_EQ(wrong->backgroundImage->color, kWhite);
  EXPECT_EQ(answer(), "---");
}

TEST_F(FindLetterGameTest, ThePraiseFollowsTheLetterFromTheThirdFindOfAnAttempt) {
  struct Case {
    int wordCount;
    std::vector<bool> praisedAfterFind;
  };
  // Finds are counted within one attempt: with one target there is no third find, with three only
  // the last is praised, with five the last three.
  const Case cases[] = {{1, {false}}, {3, {false, false, true}}, {5, {false, false, true, true, true}}};
  open();
  // The praise waits for the letter, which starts 0.15 s after the find.
  double letterEnds = 0.15 + game->world.resources().LoadClip("Music/А")->length;
  // With the 0.4 s fixture this is 0.15 + 0.4 = 0.55, so a praise must end in "oneshot +0.55", in
  // the form heard() builds.
  std::string praiseAt = " oneshot +" + std::to_string(std::round(letterEnds * 100) / 100).substr(0, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wordCount);
    // The new count takes effect with the next deal, so it must be set before reopen().
    board().wordCount = c.wordCount;
    reopen();
    EXPECT_EQ(answer(), std::string(c.wordCount, '-'));
    auto found = targets(board());
    ASSERT_EQ(found.size(), static_cast<size_t>(c.wordCount));
    for (size_t i = 0; i < found.size(); ++i) {
      tap(found[i]);
      game->run(0.6f);
      auto sounds = heard();
      bool praised = std::any_of(sounds.begin(), sounds.end(), [&](const std::string& h) {
        return h.starts_with("Music/Praise/") && h.ends_with(praiseAt);
      });
      EXPECT_EQ(praised, c.praisedAfterFind[i]) << "find " << i + 1;
    }
    EXPECT_EQ(answer(), repeated("А", c.wordCount));
    EXPECT_EQ(starsLit(), 1);
  }
}

TEST_F(FindLetterGameTest, TapsDuringTheCompletedRoundChangeNothingAndTheNextDealComesASecondLater) {
  open();
  auto found = targets(board());
  findAll();
  // The next deal is due a second after the round, so the two taps fall inside the wait, and 0.3 s
  // later their flashes are over while the old deal still stands.
  game->run(0.6f);
  game->takeSounds();
  Letter* wrong = others(board()).front();
  tap(wrong);
  tap(found[0]);
  EXPECT_EQ(answer(), "ААА");
  EXPECT_EQ(starsLit(), 1);
  game->run(0.3f);
  EXPECT_EQ(game->takeClips(), (std::vector<std::string>{"Music/Sfx/wrong", "Music/Sfx/wrong"}))
      << "no letter is spoken while the round waits";
  EXPECT_EQ(found[0]->backgroundImage->color, kColorOfА) << "a found tile stays found after its flash";
  EXPECT_EQ(wrong->backgroundImage->color, kWhite);
  EXPECT_EQ(answer(), "ААА");
  // Taps in every frame around the new deal.
  for (int i = 0; i < 10; ++i) tap(board().letters[static_cast<size_t>(i)].get());
  auto dealt = targets(board());
  ASSERT_EQ(dealt.size(), 3u);
  // The taps may fall before or after the deal, so no fixed line can be expected, only agreement
  // between line and tiles.
  int marked = 0;
  for (auto& t : board().letters) marked += t->Selected();
  std::string line = answer();
  auto dashes = std::count(line.begin(), line.end(), '-');
  // А is two bytes and a dash one, so the bytes that are no dashes are twice the finds: А-- has 4
  // bytes and 2 dashes, which leaves 2 for one marked tile.
  EXPECT_EQ(line.size() - static_cast<size_t>(dashes), 2u * static_cast<size_t>(marked))
      << line << ": one letter per marked tile";
  EXPECT_EQ(starsLit(), 1);
}

// What every game's win books is tested over the catalogue (tests/games/path_games_test.cpp).
TEST_F(FindLetterGameTest, EachRoundLightsAStarAndTheBoardKeepsItsStateForTheVictory) {
  open();
  for (int round = 0; round < 3; ++round) {
    findAll();
    EXPECT_EQ(starsLit(), round + 1);
    // This brings the next deal after the first two rounds, but after the third it is still too
    // early for the victory, which comes within the next second.
    game->run(1.05f);
  }
  EXPECT_EQ(answer(), "ААА") << "the board keeps its state for the victory";
  EXPECT_FALSE(game->active("victoryPn"));
  game->run(1);
  EXPECT_TRUE(game->active("victoryPn"));
}

TEST_F(FindLetterGameTest, ThePictureAndTheLetterSpeak) {
  open();
  auto& image = *game->object("letterGamePn/lvlImage").GetComponent<engine::Image>();
  EXPECT_EQ(image.sprite->path, "Words/арбуз");
  // Three pictures, and a fourth tap that shows the list starting over. The first tap names the
  // picture already on show without moving on.
  const std::vector<std::string> words = {"арбуз", "автобус", "апельсин", "арбуз"};
  for (const std::string& word : words) {
    game->tap("letterGamePn/LvlImageButton");
    EXPECT_EQ(image.sprite->path, "Words/" + word);
    EXPECT_EQ(game->takeClips(), std::vector<std::string>{"Words/" + word});
  }
  game->tap("letterGamePn/MainLetterButton");
  auto heard = game->takeSounds();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "Music/А");
  EXPECT_EQ(heard[0].source, "letterGamePn");
  // A new round shows and names the first picture again.
  findAll();
  game->run(1.05f);
  EXPECT_EQ(image.sprite->path, "Words/арбуз");
  game->takeSounds();
  // The last picture tap before the round named арбуз, so without a fresh start this one would go
  // on to автобус.
  game->tap("letterGamePn/LvlImageButton");
  EXPECT_EQ(game->takeClips(), std::vector<std::string>{"Words/арбуз"});
}

TEST_F(FindLetterGameTest, ALetterWithoutLevelDataIsStillPlayable) {
  // Letters count from 0, so 32 is the 33rd, Я. It has no picture, but its round can be won and
  // its star is stored as for the others.
  open(32);
  EXPECT_EQ(game->text("letterGamePn/letterTxt"), "Я");
  EXPECT_EQ(game->object("letterGamePn/lvlImage").GetComponent<engine::Image>()->sprite, nullptr);
  findAll();
  EXPECT_EQ(get("ItemLetterGame32"), 1);
}

}  // namespace
