// A child at both word games: thousands of random taps, strokes, pauses, voicing changes and departures on
// fixture content, with the screen's invariants checked after every step. A failure prints the seed and the
// last steps.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <set>
#include <sstream>

#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/ui/scratch_card.h"
#include "games/support/word_games.h"
#include "games/words/FindWordManager.h"
#include "games/words/ScratchCardCreator.h"
#include "games/words/word_letters.h"
#include "menu/support/menu_game.h"
#include "platform/headless/commands.h"

namespace {

// A fixed seed lets a failure be played again. The standard fixes the numbers of mt19937 but not
// how the distributions use them, so another standard library may give a different run.
constexpr unsigned kSeed = 20240611;
constexpr int kWordGameSteps = 2500;

class RandomChild : public MenuTest {
 protected:
  // GoogleTest builds a new fixture for each test, so both games start from the same seed whatever
  // ran before.
  std::mt19937 random{kSeed};
  std::deque<std::string> steps;

  // The distribution includes both ends, hence n - 1: below(3) gives 0, 1 or 2. n must be at least
  // 1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
  // Steps are noted before they are carried out, so the last line of a trail is the step that
  // failed.
  void note(std::string step) {
    steps.push_back(std::move(step));
    if (steps.size() > 15) steps.pop_front();
  }
  std::string trail() const {
    std::ostringstream out;
    out << "seed " << kSeed << ", last steps:";
    for (auto& s : steps) out << "\n  " << s;
    return out.str();
  }
  // Back to the letter's panel and into the game again, whatever is on screen.
  void openGame(const std::string& launcher) {
    // The victory panel goes first, as it may cover the controls tapped next.
    if (game->active("victoryPn")) game->tap("VictoryHome");
    // One tap has to bring up pnGame: a level block if the list of levels is showing, otherwise
    // the learning path from the menu.
    if (!game->active("pnGame")) game->tap(game->active("pnGameLevels") ? "LevelBlock0" : "OpenLearningPath");
    game->tap("pnGame/" + launcher + "/PlayGame");
  }
};

// --- find the word ---------------------------------------------------------------------------------------

class FindWordChild : public RandomChild {
 protected:
  FindWordManager& m() const { return *game->object("findWordPn").GetComponent<FindWordManager>(); }

  // What the screen must show after any step; empty when all is well.
  std::string broken() const {
    // With the panel closed there is nothing on screen to judge, so that counts as well.
    if (!game->active("findWordPn")) return {};
    FindWordManager& g = m();
    char16_t asked = ruAlphabet::firstLetter(g.findLetter->text);
    int shown = 0, choosable = 0, right = 0;
    std::set<std::string> letters;
    for (size_t i = 0; i < g.buttons.size(); ++i) {
      auto& button = *g.buttons[i];
      if (!button.gameObject().activeSelf()) continue;
      ++shown;
      const std::string& word = g.wordText[i]->text;
      // The sprite is tested for null before its path is read, so a card without a picture is
      // reported and does not crash the test.
      if (!g.wordImage[i]->sprite || g.wordImage[i]->sprite->path != "Words/" + word)
        return "card " + std::to_string(i) + " shows a picture that is not " + word + "'s";
      // A card that is shown but cannot be tapped must still have the right picture, but it does
      // not count towards the choice.
      if (!button.interactable) continue;
      ++choosable;
      // Listeners add up if cards are dealt again without clearing the old ones, and a single tap
      // would then be answered twice.
      if (button.onClick.listenerCount() != 1)
        return "a card with " + std::to_string(button.onClick.listenerCount()) + " listeners";
      right += wordLetters::isWordOf(word, asked, g.currentLevel().wordsContain);
      // Finds which letters' lists the word comes from. Three cards must give three letters, so
      // two cards from one list fail, and so does a word that stands in the lists of several
      // letters.
      for (auto& level : g._settings.levels)
        if (std::find(level.words.begin(), level.words.end(), word) != level.words.end())
          letters.insert(level.word);
    }
    // Two states are allowed: no card to choose, as between rounds, or exactly three cards from
    // three letters with one right answer among them.
    if (choosable > 0 && (choosable != 3 || right != 1 || letters.size() != 3))
      return std::to_string(choosable) + " cards to choose, " + std::to_string(right) +
             " of the asked letter, from " + std::to_string(letters.size()) + " letters";
    int lit = 0;
    for (auto& star : g.stars) lit += star->sprite == g.starSprite;
    if (lit != g.starCount()) return std::to_string(lit) + " stars lit for " + std::to_string(g.starCount());
    // The stored number may be higher than the one on screen, as when 3 stars were saved earlier
    // and a new game stands at 1. It must not be lower.
    if (get("FindWordGame" + std::to_string(g.levelIndex())) < g.starCount())
      return "the stored stars fell behind";
    // A star is given before the next word comes up. With 1 star the word's index is 0 while the
    // answered round is still showing, and 1 once the next has begun.
    if (g.currentWord() != g.starCount() && g.currentWord() != g.starCount() - 1)
      return "the word is not the round's";
    return {};
  }
};

TEST_F(FindWordChild, ThousandsOfTapsPausesAndDepartures) {
  set("GameCatalog", 1);
  launch();
  openGame("FindWordLauncher");
  int wins = 0, rightTaps = 0;
  double lastAnswer = 0;
  for (int step = 0; step < kWordGameSteps; ++step) {
    int action = below(100);
    // A closed game turns the step into opening it again, whatever action was drawn, so departures
    // do not use up the run.
    if (!game->active("findWordPn")) {
      note("open the game");
      openGame("FindWordLauncher");
    } else if (action < 45) {
      // Two tries in three go for the right card, so that the child gets far enough to win. When
      // the wanted card is missing, one of the first three buttons is tried, and the step is
      // dropped if that button is hidden.
      engine::GameObject* card = below(3) ? rightCard(*game) : wrongCard(*game);
      if (!card) card = &m().buttons[below(3)]->gameObject();
      if (!card->activeInHierarchy()) continue;
      // A victory booked before the child left and came back may cover the game.
      bool right = card == rightCard(*game) && !game->active("victoryPn");
      note(std::string("tap ") + (right ? "the right " : "a ") + card->name);
      int before = m().starCount();
      game->tap("findWordPn/Cards/" + card->name);
      if (right) {
        ++rightTaps;
        lastAnswer = game->world.time().time;
        ASSERT_EQ(m().starCount(), before + 1) << trail();
        // The clip's name depends on the voicing: the letter М gives "Music/М", or "Music/М0" when
        // zvuki is 2. The list may hold other clips too, so it is searched, not compared as a
        // whole.
        std::string letter = "Music/" + m().findLetter->text + (gamemanager::Instance->zvuki == 2 ? "0" : "");
        auto clips = game->takeClips();
        ASSERT_TRUE(std::find(clips.begin(), clips.end(), letter) != clips.end()) << "mute: " << trail();
        if (m().starCount() == 3) ++wins;
      }
    } else if (action < 50) {
      note("tap the letter");
      game->tap("findWordPn/FindLetterButton");
    } else if (action < 88) {
      // One wait in ten lasts 6 s, long enough to outlast the pause after an answer. The others,
      // up to 1.5 s, let the next step fall inside it.
      float seconds = below(10) == 0 ? 6 : between(0.01f, 1.5f);
      note("wait " + std::to_string(seconds));
      game->run(seconds);
      bool idle = game->world.time().time - lastAnswer > 6;
      // Cards may be missing for a while after a right answer, so they are demanded only when more
      // than 6 s have passed since the last one and no victory panel is up. An answer 1 s before a
      // 6 s wait gives 7 s, which is enough.
      if (seconds >= 6 && idle && game->active("findWordPn") && !game->active("victoryPn")) {
        ASSERT_TRUE(rightCard(*game)) << "stuck without cards: " << trail();
      }
    } else if (action < 93) {
      note("Back key");
      game->world.pressBackKey();
      game->frame();
    } else if (action < 98) {
      note("voicing change");
      gamemanager::Instance->zvuki = gamemanager::Instance->zvuki == 2 ? 1 : 2;
    } else if (action < 99) {
      note("exit control");
      game->tap("findWordPn/ExitButton");
    } else {
      note("home");
      game->tap("findWordPn/HomeButton");
    }
    std::string why = broken();
    ASSERT_TRUE(why.empty()) << why << "\n" << trail();
  }
  // The checks after each step would also pass for a child who gets nowhere, so the run must show
  // real progress.
  EXPECT_GE(wins, 3) << "the child won several times";
  EXPECT_GT(rightTaps, 50);
}

// --- scratch letters ---------------------------------------------------------------------------------------

class ScratchChild : public RandomChild {
 protected:
  ScratchCardCreator& c() const { return *ScratchCardCreator::Instance; }
  // The round is the index of the first letter group that is active, or -1 if there is none.
  // stroke() uses it as an index unchecked, relying on broken() having found exactly one group
  // after the step before.
  int currentRound() const {
    for (size_t k = 0; k < c().letterObject.size(); ++k)
      if (c().letterObject[k]->activeSelf()) return static_cast<int>(k);
    return -1;
  }
  void stroke() {
    int k = currentRound();
    auto& cover = c().scratchedLetter[k]->gameObject();
    engine::WorldRect rect = cover.worldRect();
    std::vector<engine::Vec2> points;
    int legs = 1 + below(6);
    // Points reach 0.6 of the card's size from its centre, while the edge is at 0.5, so strokes
    // also start, end and cross outside the card. A stroke of n legs needs n + 1 points.
    for (int i = 0; i <= legs; ++i)
      points.push_back(rect.center +
                       engine::Vec2{between(-0.6f, 0.6f) * rect.size.x, between(-0.6f, 0.6f) * rect.size.y});
    note("stroke of " + std::to_string(legs) + " legs on card " + std::to_string(k));
    headless::DriverState state{game->world, {}};
    headless::fingerStroke(state, points);
  }

  std::string broken() const {
    if (!game->active("scratchLvl")) return {};
    ScratchCardCreator& g = c();
    int groups = 0, completed = 0;
    for (size_t k = 0; k < 3; ++k) {
      groups += g.letterObject[k]->activeSelf();
      const engine::ScratchCard& card = *g.scratchCardManager[k];
      bool coverShown = g.scratchedLetter[k]->gameObject().activeSelf();
      // The two must be opposites: a finished card has lost its cover and an unfinished one still
      // has it. Equal values are therefore the error.
      if (card.completed() == coverShown)
        return "card " + std::to_string(k) + " completed but its cover shows, or not";
      // Works both ways: a finished letter must wear completeColor, and an unfinished one must
      // not.
      if (card.completed() != (g.letter[k]->color == g.completeColor))
        return "a finished letter not in its colour";
      // Reaching the threshold has to complete the card in the same step, so an unfinished card
      // stays strictly below it.
      if (!card.completed() && card.erasedShare() >= g.scratchLetter.scratchProgress)
        return "a card past its threshold";
      auto* sound = card.scratchSource.get();
      if (sound->isPlaying() && (!card.scratching() || sound->pitch() < 0.8f || sound->pitch() > 1.2f))
        return "the scratching sound plays while nobody scratches, or off pitch";
      completed += card.completed();
    }
    // This has to come before the lookup below: with exactly one group up, currentRound() cannot
    // return -1.
    if (groups != 1) return std::to_string(groups) + " cards up at once";
    if (completed != g.starCount())
      return std::to_string(completed) + " cards done for " + std::to_string(g.starCount()) + " stars";
    bool roundDone = g.scratchCardManager[currentRound()]->completed();
    // The button shows when the current card is done and another is left. After the third star it
    // must stay hidden, although that card is done too.
    if (game->active("scratchLvl/nextLetter") != (roundDone && g.starCount() < 3))
      return "the next-letter button is wrong";
    // The colours go in as lists of r, g and b because a set needs an order, which vectors have.
    // With one card completed, the other two must give 2 different entries.
    std::set<std::vector<float>> colours;
    for (size_t k = 0; k < 3; ++k)
      if (!g.scratchCardManager[k]->completed())
        colours.insert({g.letter[k]->color.r, g.letter[k]->color.g, g.letter[k]->color.b});
    if (static_cast<int>(colours.size()) != 3 - completed) return "two letters share a colour";
    int lit = 0;
    for (auto& star : g.stars) lit += star->sprite == g.starSprite;
    if (lit != g.starCount()) return std::to_string(lit) + " stars lit for " + std::to_string(g.starCount());
    if (get("ScratchGame" + std::to_string(g.levelIndex())) < g.starCount())
      return "the stored stars fell behind";
    return {};
  }
};

TEST_F(ScratchChild, ThousandsOfStrokesTapsPausesAndDepartures) {
  set("GameCatalog", 1);
  launch();
  openGame("ScratchLauncher");
  int wins = 0;
  for (int step = 0; step < kWordGameSteps; ++step) {
    int action = below(100);
    if (!game->active("scratchLvl")) {
      note("open the game");
      openGame("ScratchLauncher");
    } else if (action < 40) {
      int before = c().starCount();
      if (action < 30) {
        stroke();
      } else {
        float part = between(0.2f, 1);
        note("rub card " + std::to_string(currentRound()) + " down to " + std::to_string(part));
        // Rounds count from 0 but the objects' names from 1, so round 0 is rubbed on Letter1.
        rub(*game, "scratchLvl/Letter" + std::to_string(currentRound() + 1) + "/Cover", part);
      }
      // Comparing with the count before the step records a win once, on the way from 2 to 3 stars.
      // Further strokes with 3 stars add nothing.
      if (c().starCount() == 3 && before == 2) ++wins;
    } else if (action < 55) {
      note("tap the card");
      // A finished card has no active cover, so there is nothing to tap until the next letter.
      if (c().scratchedLetter[currentRound()]->gameObject().activeInHierarchy())
        game->tap("scratchLvl/Letter" + std::to_string(currentRound() + 1) + "/Cover");
    } else if (action < 70) {
      note("next letter");
      if (game->active("scratchLvl/nextLetter")) game->tap("scratchLvl/nextLetter");
    } else if (action < 93) {
      float seconds = between(0.01f, 2);
      note("wait " + std::to_string(seconds));
      game->run(seconds);
    } else if (action < 97) {
      note("Back key");
      game->world.pressBackKey();
      game->frame();
    } else if (action < 99) {
      note("exit control");
      game->tap("scratchLvl/ExitButton");
    } else {
      note("home");
      game->tap("scratchLvl/HomeButton");
    }
    // Checked after departures and openings too, so a game that comes back with stars, covers or
    // colours out of step is caught at once.
    std::string why = broken();
    ASSERT_TRUE(why.empty()) << why << "\n" << trail();
  }
  EXPECT_GE(wins, 3) << "the child won several times";
}

}  // namespace
