// Placeholder menu until the learning path arrives: one button that opens the talking alphabet.
#include "alphabet/gamemanager.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "scene/scene0.h"
#include "scene/style.h"
#include "scene/widgets.h"

namespace scene {

void buildMenuScreen(engine::GameObject& menuLayer, engine::GameObject&) {
  label(menuLayer, "MenuTitle", "Букварь", {0, -250}, {1200, 200}, 150, style::kInk);
  auto& open = textButton(menuLayer, "OpenAlphabet", "Азбука", {0, 100}, {560, 180}, style::kOrange, 80);
  if (auto* gm = menuLayer.world().FindIncludingInactive("GameManager"))
    if (auto* c = gm->GetComponent<gamemanager>()) open.onClick.Bind(*c, "StartGame");
}

void registerMenuOperations(engine::Registry&) {}
void registerKidScenes(engine::World&) {}

}  // namespace scene
