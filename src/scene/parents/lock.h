#pragma once
#include <string>

#include "engine/math.h"

class ParentsLock;

namespace engine {
class GameObject;
}

namespace scene {

// A padlock for grown-ups named `name` on `screen`: its ring fills while it is held, a hint in a band at
// `hintCentre` says how to open it, and a short tap says that it is for grown-ups.
ParentsLock& parentsLock(engine::GameObject& screen, const std::string& name, engine::Vec2 centre,
                         float diameter, engine::Vec2 hintCentre);

}  // namespace scene
