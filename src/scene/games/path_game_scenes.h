#pragma once
#include <vector>

#include "core/PathGames.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

class MenuHandler;

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

// What the scene makes of each game of the letter panel; what the game is (its keys, title and prompts)
// is in core/PathGames.h.
namespace scene::menu {

// How a game looks on its button, its panel and the locked letter's note.
struct GameLook {
  const char* icon;
  engine::Color color;
};

// Builds the game's panel, inactive, on the overlay; the buttons that the victory panel locks are added to
// `lockedButtons`.
using GamePanelBuilder = engine::GameObject& (*)(engine::GameObject& overlay, MenuHandler& menu,
                                                 const PathGame& game,
                                                 std::vector<engine::Ref<engine::Button>>& lockedButtons);

struct PathGameScene {
  PathGameId id;
  GameLook look;
  GamePanelBuilder buildPanel;
  // The operations its panel's buttons bind and the driver calls by name.
  void (*registerOperations)(engine::Registry& registry);
};

const PathGameScene& pathGameScene(PathGameId game);
inline const GameLook& lookOf(PathGameId game) { return pathGameScene(game).look; }

}  // namespace scene::menu
