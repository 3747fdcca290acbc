#pragma once

class DailyLimit;

namespace engine {
class GameObject;
}

namespace scene {

// The daily limit and its sleeping owl "pnDayOver" over everything under `overlay`; the learning-path
// games' panels must be built already.
DailyLimit& buildDayOverScreen(engine::GameObject& overlay);

}  // namespace scene
