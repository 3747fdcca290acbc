// The main menu's background: bg1 and bg2 take turns each time the child comes back from a panel.
#include "engine/world.h"
#include "scene/menu/screen.h"
#include "util/ChangeBackGround.h"

namespace scene {

void buildMenuBackgroundChooser(engine::GameObject& menuLayer) {
  auto& world = menuLayer.world();
  auto& chooser = menuLayer.AddComponent<ChangeBackGround>();
  if (auto* background = world.FindIncludingInactive("MainMenuBackground"))
    chooser.MainMenuImage.emplace_back(background->GetComponent<engine::Image>());
  for (const char* path : {"Sprites/bg1", "Sprites/bg2"})
    if (auto sprite = world.resources().LoadSprite(path)) chooser.Backgrounds.push_back(sprite);
  for (const char* name : {"pnGameClose", "cancelMenu", "kidsGamesClose", "StarInfoOk"})
    if (auto* object = world.FindIncludingInactive(name))
      chooser.CloseButtons.emplace_back(object->GetComponent<engine::Button>());
}

}  // namespace scene
