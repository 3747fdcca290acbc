#pragma once
#include "engine/object.h"

class gamemanager;

namespace scene {

// The bar under the letter grid (play/pause, slow, fast, loop, pages, shuffle, the two guessing games,
// the song) and the confetti of guess-the-sound.
void buildAlphabetControls(engine::GameObject& screen, gamemanager& gm);
// The song panel of the selected letter, over the whole screen.
void buildSongPanel(engine::GameObject& screen, gamemanager& gm);

}  // namespace scene
