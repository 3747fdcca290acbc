#pragma once
#include "engine/math.h"

// The colour of a letter on a marked tile: the wished one when it stands out from the tile's background
// (a contrast of at least 3 to 1, as for large text), otherwise black or white, whichever stands out more.
// The levels' highlight colours are mostly light, and a white letter on them is hard to read.
engine::Color readableOn(engine::Color background, engine::Color wished);
