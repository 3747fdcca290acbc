// A child at the letter-writing game: thousands of random traces (right, half done, off the stroke,
// scribbled), taps, pauses and departures on fixture content, with the board's invariants checked after
// every step. A failure prints the seed and the last steps; BUKVA_TRACE_SEED=N replays another run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "games/support/trace_board.h"
#include "menu/support/menu_game.h"

namespace {

// Plays the letter-writing game at random for this many steps and stops at the first broken rule.
// Each step opens the game if it is closed, or else draws a weighted action, which is noted for
// the failure report. The trace helpers leave a message in `failure` when a stroke is judged
// wrongly, and broken() then compares the stars, layers and stroke counters with one another. All
// the choices come from one seeded generator, so adding or reordering a draw changes the whole run
// that a seed gives.
constexpr int kTraceSteps = 3000;

unsigned seed() {
  const char* chosen = std::getenv("BUKVA_TRACE_SEED");
  // Text without leading digits is read as 0, which then serves as the seed.
  return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : 20270103u;
}

class TraceChild : public MenuTest {
 protected:
  // Must stay declared before `random`, since members are initialised in the order of declaration
  // and the generator is built from this value.
  unsigned seed_ = seed();
  std::mt19937 random{seed_};
  std::deque<std::string> steps;

  float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
  // Gives 0 to n - 1, so n must be at least 1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  void note(std::string step) {
    steps.push_back(std::move(step));
    if (steps.size() > 15) steps.pop_front();
  }
  std::string trail() const {
    std::ostringstream out;
    out << "seed " << seed_ << ", last steps:";
    for (auto& s : steps) out << "\n  " << s;
    return out.str();
  }
  TraceBoard& b() { return traceBoard(*game); }
  int pieces(const char* layer) {
    return game->object(std::string("traceGamePn/TraceBoard/") + layer).childCount();
  }
  // Works from wherever the last step ended. The victory panel is closed first, because the next
  // line chooses its button by the menu panel then showing.
  void openGame() {
    if (game->active("victoryPn")) game->tap("VictoryHome");
    if (!game->active("pnGame")) game->tap(game->active("pnGameLevels") ? "LevelBlock0" : "OpenLearningPath");
    game->call("MenuHandler", "SetCurrentLevel", {below(2) == 0 ? 0 : 6});  // А or Ё
    game->tap("pnGame/TraceLauncher/PlayGame");
  }

  // What the board must show after any step; empty when all is well.
  std::string broken() {
    if (!game->active("traceGamePn")) return {};
    TraceBoard& g = b();
    int lit = 0;
    // A star counts as lit when it carries the board's lit sprite, so the picture is checked
    // against the counter and not against itself.
    for (auto& star : g.stars) lit += star->sprite == g.starSprite;
    if (lit != g.starCount()) return std::to_string(lit) + " stars lit for " + std::to_string(g.starCount());
    // openGame() picks only levels 0 and 6, so any letter but А belongs to key 6. The stored
    // number may be higher than the board's, since a replay starts again from no stars.
    if (get("TraceGame" + std::to_string(g.letter() == "А" || g.letter() == "а" ? 0 : 6)) < g.starCount())
      return "the stored stars fell behind";
    if (g.round() >= TraceBoard::kRounds || g.starCount() > 3) return "past the third round";
    // An index equal to the count is allowed: it means that the form is complete.
    if (g.strokeIndex() > g.strokeCount()) return "past the last stroke";
    if (pieces("Trace") != 0) return "the finger's line stays after the finger is lifted";
    bool formDone = g.strokeIndex() == g.strokeCount();
    if ((pieces("Done") > 0) != (g.strokeIndex() > 0)) return "the strokes done do not show as done";
    if (!formDone && g.strokeCount() > 0 && g.guide() != TraceBoard::Guide::OutlineOnly && pieces("Guide") == 0)
      return "no start dot in a round that shows them";
    if (formDone && game->active("traceGamePn/TraceBoard/Hand"))
      return "the hand shows no stroke";
    // The board has to be waiting exactly when the form is complete. Letters without strokes are
    // left out, as their 0 of 0 would look complete.
    if (formDone != g.waiting() && g.strokeCount() > 0) return "a letter done but the board not waiting";
    return {};
  }

  void traceRight() {
    TraceBoard& g = b();
    if (g.waiting() || g.strokeIndex() >= g.strokeCount()) return;
    note("trace stroke " + std::to_string(g.strokeIndex() + 1) + " of " + g.letter());
    int before = g.strokeIndex();
    game->takeClips();
    traceCurrentStroke(*game);
    auto clips = game->takeClips();
    // The last stroke of a form may show as waiting instead of a higher index, so either one means
    // it counted. The clips were emptied before the trace, so the star sound must belong to this
    // stroke.
    if (b().strokeIndex() == before + 1 || b().waiting())
      if (std::find(clips.begin(), clips.end(), "Music/Sfx/star") == clips.end()) failure = "a counted stroke was mute";
  }
  void traceWrong() {
    TraceBoard& g = b();
    if (g.waiting() || g.strokeIndex() >= g.strokeCount()) return;
    const StrokeLine& s = g.currentStrokes()[static_cast<size_t>(g.strokeIndex())];
    float upTo = between(0.1f, 0.7f);
    note("half a stroke, to " + std::to_string(upTo));
    StrokeLine finger{s.front(), strokeInk::pointAlong(s, upTo)};
    // Then off anywhere: straight on past the stroke's end that may still draw it.
    bool onlyHalf = below(2);
    if (!onlyHalf) finger.push_back({between(0, 1), between(0, 1)});
    int before = g.strokeIndex();
    // A finger that wandered on may have drawn the stroke after all, so only the plain partial
    // trace is judged. Strokes no longer than twice the tolerance are exempt too, because a part
    // of them can be near enough to the whole.
    traceOn(*game, finger);
    if (onlyHalf && b().strokeIndex() != before && lengthOf(s) > b().tolerance() * 2)
      failure = "half a stroke counted";
  }
  void scribble() {
    StrokeLine finger;
    // One to twelve points, reaching up to a tenth beyond the 0 to 1 range on either side.
    for (int n = 1 + below(12); n > 0; --n) finger.push_back({between(-0.1f, 1.1f), between(-0.1f, 1.1f)});
    note("scribble of " + std::to_string(finger.size()) + " points");
    traceOn(*game, finger);
  }
  std::string failure;
};

TEST_F(TraceChild, ThousandsOfTracesTapsPausesAndDepartures) {
  set("GameCatalog", 1);
  launch();
  openGame();
  int wins = 0;
  for (int step = 0; step < kTraceSteps; ++step) {
    // Out of 1000, 400 draws trace correctly, 380 wait and 30 leave the game, so visits usually
    // last long enough to finish rounds.
    int action = below(1000);
    bool open = game->active("traceGamePn");
    int starsBefore = open ? b().starCount() : 0;
    if (!open) {
      note("open the game");
      openGame();
    } else if (action < 400) {
      traceRight();
    } else if (action < 500) {
      traceWrong();
    } else if (action < 560) {
      scribble();
    } else if (action < 580) {
      note("tap the letter");
      game->tap("traceGamePn/LetterPair");
    } else if (action < 590) {
      note("the owl");
      game->tap("traceGamePnHelp");
    } else if (action < 970) {
      float seconds = between(0.01f, 2.5f);
      note("wait " + std::to_string(seconds));
      game->run(seconds);
    } else if (action < 985) {
      note("Back key");
      game->world.pressBackKey();
      game->frame();
    } else if (action < 995) {
      note("exit control");
      game->tap("traceGamePn/ExitButton");
    } else {
      note("home");
      game->tap("traceGamePn/HomeButton");
    }
    // Counts only the step that goes from two stars to three, so the steps spent afterwards on the
    // finished board add nothing.
    if (open && game->active("traceGamePn") && b().starCount() == 3 && starsBefore == 2) ++wins;
    ASSERT_TRUE(failure.empty()) << failure << "\n" << trail();
    std::string why = broken();
    ASSERT_TRUE(why.empty()) << why << "\n" << trail();
  }
  // Guards the test itself: a run that never reached the third star would leave the end of the
  // game unchecked.
  EXPECT_GE(wins, 2) << "the child won several times";
}

}  // namespace
