/*
 * Sets up spoken guidance: one voice object under the canvas, a `SpokenTask` on each panel that
 * has something to say or must stay silent, and buttons that ask the voice to repeat. Buttons find
 * the voice by its object name, so the voice has to be built first.
 */
#include "scene/widgets/guidance.h"

#include "engine/object.h"
#include "engine/world.h"
#include "menu/GuideVoice.h"
#include "menu/menu_texts.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

void buildGuideVoice(engine::GameObject& canvas) {
  // `repeatsTask` searches for this exact name.
  auto& object = node(canvas, "GuideVoice", {0, 0}, {1, 1});
  object.AddComponent<GuideVoice>().source = &object.AddComponent<engine::AudioSource>();
}

SpokenTask& speaks(engine::GameObject& panel, const std::vector<std::string>& phraseKeys, bool sayOnOpen) {
  auto& task = panel.AddComponent<SpokenTask>();
  // Keys become sounds once, while the panel is built; the overload with `compose` stores the
  // function instead.
  for (const auto& key : phraseKeys) task.phrases.push_back(menuTexts::saySound(key));
  task.sayOnOpen = sayOnOpen;
  return task;
}

SpokenTask& speaks(engine::GameObject& panel, std::function<std::vector<std::string>()> compose,
                   bool sayOnOpen) {
  auto& task = panel.AddComponent<SpokenTask>();
  task.compose = std::move(compose);
  task.sayOnOpen = sayOnOpen;
  return task;
}

// The task is left with no phrases and no `compose`, so it has nothing to say.
void keepsQuiet(engine::GameObject& panel) { panel.AddComponent<SpokenTask>(); }

void repeatsTask(engine::Button& button) {
  // The search happens once, when the button is set up; if there is no voice yet, the button stays
  // without this action.
  if (auto* guide = button.world().FindIncludingInactive("GuideVoice"))
    if (auto* voice = guide->GetComponent<GuideVoice>()) button.onClick.Bind(*voice, "RepeatTask");
}

engine::Button& helpButton(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                           float diameter) {
  auto& b = button(parent, name, pos, {diameter, diameter}, style::kWhite, diameter / 2);
  // The owl takes 80% of the button, 104 units out of 130, and lets taps through to it.
  picture(b.gameObject(), name + "Owl", style::kOwlPicture, {0, 0}, {diameter * 0.8f, diameter * 0.8f})
      .raycastTarget = false;
  repeatsTask(b);
  return b;
}

}  // namespace scene
