#pragma once

class ExitGuard;

namespace engine {
class GameObject;
}

namespace scene {

// The guard of leaving in full screen and its prompt "pnExitLock" with the parents' padlock, over `layer`.
ExitGuard& buildExitPrompt(engine::GameObject& layer);

}  // namespace scene
