#pragma once
#include "engine/math.h"

// How far apart two opaque colours stand in brightness, from 1:1 (the same) to 21:1 (black on white), as
// the usual readability guidelines measure it.
float contrastRatio(engine::Color a, engine::Color b);

// The colour of a letter on a marked tile: the wished one when it stands out from the tile's background
// (a contrast of at least 3 to 1, as for large text), otherwise black or white, whichever stands out more.
// The levels' highlight colours are mostly light, and a white letter on them is hard to read.
engine::Color readableOn(engine::Color background, engine::Color wished);

// The wished colour, darkened step by step towards black until it stands out from a light background by
// `ratio` (unchanged when it already does).
engine::Color deepenedOn(engine::Color background, engine::Color wished, float ratio);
