#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/button.h"
#include "menu/SpokenTask.h"

namespace engine {
class GameObject;
}

// The spoken guidance of the screens: the guide voice, each screen's task, and the owl buttons that ask
// for it again.
namespace scene {

// "GuideVoice" with its sound player, under the scene's canvas; built before the screens.
void buildGuideVoice(engine::GameObject& canvas);
// The screen's task on its panel: phrase keys of the phrase table ("catalogue", "sticker_place").
SpokenTask& speaks(engine::GameObject& panel, const std::vector<std::string>& phraseKeys,
                   bool sayOnOpen = true);
// The same with clips worked out each time it is said.
SpokenTask& speaks(engine::GameObject& panel, std::function<std::vector<std::string>()> compose,
                   bool sayOnOpen = true);
// A screen that covers those under it and says nothing (the splash).
void keepsQuiet(engine::GameObject& panel);
// The owl in a round button: a tap says the topmost screen's task again.
engine::Button& helpButton(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                           float diameter = 130);
// Binds a button to say the topmost screen's task again.
void repeatsTask(engine::Button& button);

}  // namespace scene
