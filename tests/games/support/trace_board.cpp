/*
 * Plays the tracing game with a simulated finger, in layers: winTrace repeats traceForm, which
 * repeats traceCurrentStroke, which hands the board's own points to traceOn.
 */
#include "games/support/trace_board.h"

#include "engine/input.h"
#include "engine/object.h"

TraceBoard& traceBoard(MenuRun& game) {
  return *game.object("traceGamePn/TraceBoard").GetComponent<TraceBoard>();
}

void traceOn(MenuRun& game, const StrokeLine& points) {
  TraceBoard& board = traceBoard(game);
  auto& input = game.world.input();
  input.pointerDown(board.canvasPoint(points.front()));
  // A frame after each pointer event gives the board every point separately.
  game.frame();
  for (size_t i = 1; i < points.size(); ++i) {
    input.pointerMove(board.canvasPoint(points[i]));
    game.frame();
  }
  input.pointerUp(board.canvasPoint(points.back()));
  game.frame();
}

void traceCurrentStroke(MenuRun& game) {
  TraceBoard& board = traceBoard(game);
  traceOn(game, board.currentStrokes()[static_cast<size_t>(board.strokeIndex())]);
}

void traceForm(MenuRun& game) {
  TraceBoard& board = traceBoard(game);
  // The guard ends the loop after 20 tries when a stroke does not count and strokeIndex stays
  // where it was.
  for (int guard = 0; guard < 20 && !board.waiting() && board.strokeIndex() < board.strokeCount(); ++guard)
    traceCurrentStroke(game);
}

void winTrace(MenuRun& game) {
  for (int round = 0; round < TraceBoard::kRounds; ++round) {
    traceForm(game);
    game.run(1.3f);  // the small letter comes
    traceForm(game);
    if (round + 1 < TraceBoard::kRounds) game.run(2.3f);
  }
}
