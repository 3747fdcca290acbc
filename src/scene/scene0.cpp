#include "scene/scene0.h"

#include "engine/analytics.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "menu/ParentsCorner.h"
#include "menu/PlayTimeCounter.h"
#include "scene/guidance.h"
#include "scene/style.h"

namespace scene {

void buildScene0(engine::World& world) {
  auto& canvas = world.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  canvas.AddComponent<engine::Image>().color = style::kPaper;
  auto& menuLayer = canvas.AddChild("MenuLayer");
  auto& alphabetLayer = canvas.AddChild("AlphabetLayer");
  auto& overlayLayer = canvas.AddChild("OverlayLayer");
  auto& firstStartLayer = canvas.AddChild("FirstStartLayer");
  for (auto* layer : {&menuLayer, &alphabetLayer, &overlayLayer, &firstStartLayer})
    layer->rect.size = canvas.rect.size;
  canvas.AddChild("GameAnalytics").AddComponent<engine::GameAnalytics>();
  canvas.AddChild("PlayTime").AddComponent<PlayTimeCounter>();
  applyVolumes(world);
  buildGuideVoice(canvas);
  buildAlphabetScreen(alphabetLayer);
  buildMenuScreen(menuLayer, overlayLayer);
  buildMenuBackgroundChooser(menuLayer);
  buildFirstStartScreen(firstStartLayer);
}

}  // namespace scene
