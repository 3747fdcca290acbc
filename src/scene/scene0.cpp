/*
 * Builds the whole of scene 0 in one pass: the canvas, its five layers, the shared services and
 * then the screens inside the layers. The order of the calls matters, because later steps look up
 * objects that earlier ones made. The family screens need the menu, and the play time counter
 * needs the finished panels.
 */
#include "scene/scene0.h"

#include "core/Family.h"
#include "engine/analytics.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "menu/ParentsCorner.h"
#include "menu/PlayTimeCounter.h"
#include "scene/alphabet/screen.h"
#include "scene/first_start/screen.h"
#include "scene/menu/screen.h"
#include "scene/parents/exit_prompt.h"
#include "scene/parents/family.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"

namespace scene {

void buildScene0(engine::World& world) {
  // Who plays changes only here, once the scene that the last child played in is gone.
  if (Family* family = Family::current()) family->applyPending();
  auto& canvas = world.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  canvas.AddComponent<engine::Image>().color = style::kPaper;
  // The order of these children decides what lies on top, not the order of building: the alphabet
  // is built before the menu and still lies above it.
  auto& menuLayer = canvas.AddChild("MenuLayer");
  auto& alphabetLayer = canvas.AddChild("AlphabetLayer");
  auto& overlayLayer = canvas.AddChild("OverlayLayer");
  auto& familyLayer = canvas.AddChild("FamilyLayer");
  auto& firstStartLayer = canvas.AddChild("FirstStartLayer");
  for (auto* layer : {&menuLayer, &alphabetLayer, &overlayLayer, &familyLayer, &firstStartLayer})
    layer->rect.size = canvas.rect.size;
  canvas.AddChild("GameAnalytics").AddComponent<engine::GameAnalytics>();
  auto& playTime = canvas.AddChild("PlayTime").AddComponent<PlayTimeCounter>();
  applyVolumes(world);
  // This comes before the screens because `repeatsTask` looks for "GuideVoice" while a button is
  // being built, and leaves the button unbound if it finds none.
  buildGuideVoice(canvas);
  buildAlphabetScreen(alphabetLayer);
  buildMenuScreen(menuLayer, overlayLayer);
  buildMenuBackgroundChooser(menuLayer);
  buildFamilyScreens(familyLayer, menuLayer);
  buildExitPrompt(familyLayer);
  // The panels are found by name, hidden ones too, so this runs after their builders. A name that
  // is not found is skipped without a word: rename a panel and it drops out of the list.
  for (const char* screen : {"pnWhoPlays", "pnFamily", "ParentsCorner", "pnDayOver"})
    if (auto* object = world.FindIncludingInactive(screen)) playTime.notPlaying.emplace_back(object);
  buildFirstStartScreen(firstStartLayer);
}

}  // namespace scene
