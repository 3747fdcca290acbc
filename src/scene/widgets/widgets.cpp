/*
 * Builds the basic widgets in steps that rest on each other: `node` makes the placed object,
 * `panel`, `label` and `picture` add a graphic to it, and the buttons add a `Button` to a panel.
 * Each function returns the component it added, or the object itself for `node`, so callers can go
 * on to set it up.
 */
#include "scene/widgets/widgets.h"

#include "engine/object.h"
#include "engine/world.h"
#include "menu/PanelSwitch.h"
#include "scene/widgets/style.h"

namespace scene {

engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                         engine::Vec2 size) {
  auto& o = parent.AddChild(name);
  // The position is relative to the parent, so {0, 0} is what icons and captions use to sit in the
  // middle of their button.
  o.rect.localPosition = {pos.x, pos.y, 0};
  o.rect.size = size;
  return o;
}

engine::Image& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color color, float radius) {
  auto& img = node(parent, name, pos, size).AddComponent<engine::Image>();
  img.color = color;
  img.cornerRadius = radius;
  return img;
}

engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vec2 pos, engine::Vec2 size, int fontSize, engine::Color color) {
  auto& t = node(parent, name, pos, size).AddComponent<engine::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.font = style::kFont;
  return t;
}

engine::Image& picture(engine::GameObject& parent, const std::string& name, const std::string& spritePath,
                       engine::Vec2 pos, engine::Vec2 size) {
  auto& o = node(parent, name, pos, size);
  auto& img = o.AddComponent<engine::Image>();
  // With an empty path nothing is loaded and the sprite stays unset for the caller to fill in.
  if (!spritePath.empty()) img.sprite = o.world().resources().LoadSprite(spritePath);
  // Without this the image would also draw its plain panel behind the picture, or in place of a
  // missing one.
  img.drawPanel = false;
  return img;
}

engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                       engine::Vec2 size, engine::Color color, float radius) {
  auto& img = panel(parent, name, pos, size, color, radius);
  // The button shares one object with its image, so the panel is both the face and the area that
  // takes taps.
  return img.gameObject().AddComponent<engine::Button>();
}

engine::Button& iconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           engine::Vec2 pos, float diameter, engine::Color color) {
  // A radius of half the diameter turns the square into a circle.
  auto& b = button(parent, name, pos, {diameter, diameter}, color, diameter / 2);
  // The icon takes 62% of the button, so a button of 130 has an icon of about 81.
  auto& pic = picture(b.gameObject(), name + "Icon", icon, {0, 0}, {diameter * 0.62f, diameter * 0.62f});
  // Taps on the icon have to reach the button beneath it.
  pic.raycastTarget = false;
  return b;
}

engine::Button& textButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                           engine::Vec2 pos, engine::Vec2 size, engine::Color color, int fontSize) {
  // Half the height as radius gives round ends: a button 400 by 120 gets a radius of 60.
  auto& b = button(parent, name, pos, size, color, size.y / 2);
  // The caption colour follows from the face, so a new face colour needs no other change here.
  label(b.gameObject(), name + "Text", caption, {0, 0}, size, fontSize, style::captionOn(color));
  return b;
}

engine::Button& closeButton(engine::GameObject& parent, const char* name, const char* icon, engine::Vec2 pos,
                            PanelSwitch& panels, engine::GameObject& panelToHide) {
  auto& b = iconButton(parent, name, std::string("Icons/") + icon, pos, 130, style::kCard);
  // The panel is passed by the name it has now, so it must be named before this call and keep that
  // name.
  b.onClick.Bind(panels, "Hide", {panelToHide.name});
  return b;
}

}  // namespace scene
