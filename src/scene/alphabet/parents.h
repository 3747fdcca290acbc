#pragma once
#include "engine/object.h"

class gamemanager;

namespace scene {

// The parents' corner of the alphabet screen: the lock, the cover over the extra buttons (timer, language,
// share, rate, reset, exit) and the hint shown while the lock is held, and the sleep timer's countdown.
void buildParentsCorner(engine::GameObject& screen, gamemanager& gm);
// The panels the extra buttons open: the sleep timer with its digit keys, the languages, the question
// before all progress is erased.
void buildParentsPanels(engine::GameObject& screen, gamemanager& gm);
// The exit panel, above the alphabet screen and the main menu alike.
void buildExitPanel(engine::GameObject& alphabetLayer, gamemanager& gm);

}  // namespace scene
