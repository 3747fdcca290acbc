#pragma once
#include "engine/math.h"

class FirstStart;
class PanelSwitch;
class gamemanager;

namespace engine {
class GameObject;
}

// The pieces of the first start on scene 0 (first_start/screen.cpp puts them together).
namespace scene::first_start {

// What the pages bind their buttons to; `gm` may be missing, then the buttons make no sound.
struct Wiring {
  FirstStart& controller;
  PanelSwitch& pages;
  gamemanager* gm;
};

// The welcome page with the parents counter.
void buildCounterPage(engine::GameObject& panel, const Wiring& wiring);
// The choice of the child's interests; the continue button starts the plan preparation.
void buildCategoryPage(engine::GameObject& panel, const Wiring& wiring);
// The loading ring, the review cards and the ready plan with the button that starts learning.
void buildPlanPage(engine::GameObject& panel, const Wiring& wiring);

// A button's click: the soft click of the talking alphabet.
void bindClick(engine::GameObject& button, const Wiring& wiring);

inline constexpr engine::Color kTileColor{1, 1, 1, 0.94f};
inline constexpr engine::Color kTileChosenColor{0.78f, 0.94f, 0.76f, 1};

}  // namespace scene::first_start
