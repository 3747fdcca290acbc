#pragma once
#include <string>

#include "engine/animator.h"

// Motions of the sticker reward, the slide show and the catalogue.
namespace scene::motions {

// Grows from nothing with a little overshoot when the animator is enabled.
engine::Motion growIn(float seconds = 0.4f);
// Hops once whenever the trigger is set.
engine::Motion hopOnTrigger(std::string trigger, float seconds = 0.45f);
// Breathes in and out all the time.
engine::Motion breathe(float amount = 0.06f, float period = 1.2f);

}  // namespace scene::motions
