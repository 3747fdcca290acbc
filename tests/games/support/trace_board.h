#pragma once
#include "games/letters/TraceBoard.h"
#include "games/letters/stroke_ink.h"
#include "menu/support/menu_game.h"

// A finger on the tracing board, through the pointer queue: pressed at the first point, moved through
// the others a frame apart, lifted at the last. Points are fractions of the board.
void traceOn(MenuRun& game, const StrokeLine& points);
TraceBoard& traceBoard(MenuRun& game);
// The stroke to draw now, drawn along its own points.
void traceCurrentStroke(MenuRun& game);
// Every stroke of the form on the board, then the wait for the next one.
void traceForm(MenuRun& game);
// The game won: three rounds of the capital and the small letter.
void winTrace(MenuRun& game);
