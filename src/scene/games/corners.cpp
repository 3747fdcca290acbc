/*
 * Binds exit and Back to operations of the game by name, so both must be registered for its class,
 * and binds home to the menu. The buttons are appended to the locked list, which lets several
 * panels share one.
 */
#include "scene/games/corners.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/MenuHandler.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

void buildGameCorners(engine::GameObject& pn, MenuHandler& menu, engine::Component& game, GameExit exit,
                      const char* backOperation, std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  auto& leave = iconButton(pn, exit.name, exit.icon, {-840, -440}, 130, style::kCard);
  leave.onClick.Bind(game, exit.operation);
  auto& home = iconButton(pn, "HomeButton", "Icons/home", {840, -440}, 130, style::kCard);
  home.onClick.Bind(menu, "ReturnHome");
  pn.AddComponent<engine::BackKeyHandler>().onBack.Bind(game, backOperation);
  lockedButtons.insert(lockedButtons.end(), {&leave, &home});
}

}  // namespace scene::menu
