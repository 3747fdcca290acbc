#pragma once
#include <string>
#include <vector>

#include "alphabet/gamemanager.h"
#include "engine/world.h"

namespace alphabet_test {

// The rules of the alphabet screen that must hold between any two frames, whatever was tapped before:
// each letter button says the letter it shows, the grid holds one build's buttons inside its panel and is
// complete and alive once no build runs, the mode's list is shown, the controls' looks tell the truth
// (play and pause, slow and fast, pages, guess-the-sound, the countdown, the lock), only the sounding
// letter pulses, a picture bubble belongs to the pending picture guess and covers no letter.
// Returns what is broken, one line each.
std::vector<std::string> screenFaults(engine::World& world, gamemanager& gm);

// The live letter buttons of the grid, in order.
std::vector<engine::GameObject*> letterButtonsOf(gamemanager& gm);

}  // namespace alphabet_test
