#pragma once
#include "engine/math.h"
#include "engine/world.h"

// The templates that the talking alphabet copies.
namespace scene {

// A letter button of the grid for cells of `cell`: child 0 the picture, child 1 the frame, child 2 the
// letter; it pulses while its animator flag "an" is on and plays its letter when tapped.
engine::Template letterButtonTemplate(engine::Vec2 cell);
// A floating picture bubble that pops when tapped.
engine::Template bubbleTemplate();

}  // namespace scene
