// The first start above everything on scene 0: the splash that opens each run of the app, and the
// onboarding panel for parents on the very first launch.
#include "scene/first_start/screen.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "alphabet/gamemanager.h"
#include "engine/animator.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/FirstStart.h"
#include "menu/PanelSwitch.h"
#include "menu/SplashScreen.h"
#include "scene/first_start/parts.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

using first_start::Wiring;

// The last letter starts at 0.15 + 3 * 0.12 = 0.51 s and lands at 0.96 s, which leaves about half
// a second to see the whole row.
constexpr float kSplashSeconds = 1.5f;

// Grows from nothing with a little overshoot, `delay` seconds after the splash opens.
engine::Motion dropIn(float delay) {
  return [delay](engine::Animator& a) {
    engine::AnimPose pose;
    // Runs from -1 to 0 over 0.45 s, and the clamp holds it at either end before and after, so the
    // pose is steady outside the motion.
    float t = std::clamp((static_cast<float>(a.clock()) - delay) / 0.45f, 0.0f, 1.0f) - 1;
    // At t = -1 this gives 1 - 2.7 + 1.7 = 0 and at t = 0 it gives 1. In between it rises to about
    // 1.1 near t = -0.42, which is the overshoot.
    pose.scale = 1 + 2.7f * t * t * t + 1.7f * t * t;
    pose.alpha = t > -1 ? 1 : 0;
    return pose;
  };
}

void buildSplash(engine::GameObject& layer) {
  auto& splash = panel(layer, "_screenSaver", {0, 0}, layer.rect.size, style::kPaper).gameObject();
  picture(splash, "SplashBackground", "Sprites/bg1", {0, 0}, layer.rect.size).raycastTarget = false;
  label(splash, "SplashTitle", "Букварь", {0, -170}, {1400, 320}, 220, style::kInk);
  const std::array<std::pair<const char*, engine::Color>, 4> blocks = {
      {{"А", style::kBerry}, {"Б", style::kSun}, {"В", style::kGrass}, {"Г", style::kSky}}};
  for (size_t i = 0; i < blocks.size(); ++i) {
    // Centred on the middle: the four blocks stand at x -345, -115, 115 and 345, with 40 between
    // them.
    auto& block = panel(splash, "SplashLetter" + std::to_string(i + 1),
                        {(static_cast<float>(i) - 1.5f) * 230, 130}, {190, 190}, blocks[i].second, 45);
    block.raycastTarget = false;
    label(block.gameObject(), "SplashLetterText" + std::to_string(i + 1), blocks[i].first, {0, 8}, {190, 190},
          140, style::captionOn(blocks[i].second));
    block.gameObject().AddComponent<engine::Animator>().motion =
        dropIn(0.15f + 0.12f * static_cast<float>(i));
  }
  label(splash, "SplashSubtitle", "говорящая азбука", {0, 330}, {1200, 110}, 72, style::kInk);
  auto& closer = splash.AddComponent<SplashScreen>();
  closer.seconds = kSplashSeconds;
  // The button sits on the full-size panel itself, so a tap can close the splash before its
  // seconds are up.
  splash.AddComponent<engine::Button>().onClick.Bind(closer, "Close");
  splash.AddComponent<engine::BackKeyHandler>();
  keepsQuiet(splash);
  splash.SetActive(false);
}

// Searches inactive objects too, as the alphabet may be switched off at this moment. Returns null
// when the object or its component is absent, and the bindings that need it are then left out.
gamemanager* talkingAlphabet(engine::World& world) {
  auto* object = world.FindIncludingInactive("GameManager");
  return object ? object->GetComponent<gamemanager>() : nullptr;
}

}  // namespace

// The controller and the page switch come first because Wiring holds references to them. The
// choice page must precede the plan page, which looks up its ticks. Both the onboarding and the
// splash are left inactive, with the controller holding each of them.
void buildFirstStartScreen(engine::GameObject& layer) {
  auto& controllerObject = node(layer, "FirstStart", {0, 0}, layer.rect.size);
  auto& controller = controllerObject.AddComponent<FirstStart>();
  auto& pages = controllerObject.AddComponent<PanelSwitch>();
  Wiring wiring{controller, pages, talkingAlphabet(layer.world())};
  controller.categorySelectedColor = first_start::kTileChosenColor;
  controller.categoryColor = first_start::kTileColor;
  if (wiring.gm) controller.OnFirstStart.Bind(*wiring.gm, "PlaySnd", {"button2"});

  auto& onboarding =
      panel(controllerObject, "FirstStartPanel", {0, 0}, layer.rect.size, style::kPaper).gameObject();
  controller.FirstStartPanel = &onboarding;
  picture(onboarding, "FirstStartBackground", "Sprites/bg1", {0, 0}, layer.rect.size).raycastTarget = false;
  first_start::buildCounterPage(onboarding, wiring);
  first_start::buildCategoryPage(onboarding, wiring);
  first_start::buildPlanPage(onboarding, wiring);
  onboarding.AddComponent<engine::BackKeyHandler>().onBack.Bind(controller, "Back");
  onboarding.SetActive(false);

  // Built after the onboarding, under the same parent, so that the splash lies above it.
  buildSplash(controllerObject);
  controller._screenSaver = controllerObject.FindChild("_screenSaver");
}

}  // namespace scene
