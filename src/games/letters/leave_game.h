#pragma once

namespace engine {
class GameObject;
}

// Ways out of a letter game of the learning path that do not lose a victory: in the moment between the
// third star and the victory panel each of them shows the panel at once instead.
namespace leaveGame {

// True when a victory was on its way and is shown now; the caller then stays where it is.
bool victoryShownInstead();
// The Back key: hides the game's panel and shows its letter's game panel with fresh stars. The round in
// progress is dropped; stars already earned are stored.
void toLetterPanel(engine::GameObject& gamePanel, int letterIndex);

}  // namespace leaveGame
