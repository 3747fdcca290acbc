#pragma once

// A learning-path game is won at a letter with its third star; no game earns more there.
inline constexpr int kStarsToWin = 3;
