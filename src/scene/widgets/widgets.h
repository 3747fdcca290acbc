#pragma once
#include <string>

#include "engine/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}
class PanelSwitch;

// Small builders for the scene: each makes one named object under a parent and returns its widget.
namespace scene {

engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                         engine::Vec2 size);
// A filled, optionally rounded panel (also a hit area that blocks what lies under it).
engine::Image& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color, float radius = 0);
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vec2 pos, engine::Vec2 size, int fontSize, engine::Color color);
// A picture from the resources; nothing is drawn when it is missing. With an empty path the picture is
// set later.
engine::Image& picture(engine::GameObject& parent, const std::string& name, const std::string& spritePath,
                       engine::Vec2 pos, engine::Vec2 size);
// A rounded button; its panel is the object's Image.
engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                       engine::Color color, float radius);
// A round button showing an icon picture ("Icons/play").
engine::Button& iconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           engine::Vec2 pos, float diameter, engine::Color color);
// A rounded button with a caption.
engine::Button& textButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 pos, engine::Vec2 size, engine::Color color, int fontSize = 56);

// A round button showing an icon ("close" for "Icons/close"), bound to hide `panelToHide`.
engine::Button& closeButton(engine::GameObject& parent, const char* name, const char* icon, engine::Vec2 pos,
                            PanelSwitch& panels, engine::GameObject& panelToHide);

// A graphic that is only looked at: taps go through it to what lies under it.
template <class G>
G& decoration(G& graphic) {
  graphic.raycastTarget = false;
  return graphic;
}

}  // namespace scene
