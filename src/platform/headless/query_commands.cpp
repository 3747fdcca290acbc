/*
 * Answers questions about the world and the stored preferences, and writes a preference or a
 * picture file when asked. Most handlers find an object by name, read one thing from it and return
 * it as reply fields. A missing object or component is thrown as a CommandError, while a missing
 * preference is a null value. No frame is run here, so answers describe the world as the last
 * command left it.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/draw/scene_renderer.h"
#include "platform/headless/arguments.h"
#include "platform/headless/commands.h"
#include "platform/headless/json_lines.h"

namespace headless {

namespace {

using nlohmann::json;

json text(DriverState& state, const Arguments& args) {
  engine::GameObject& object = activeObject(state.world, args[0]);
  auto* label = object.GetComponentInChildren<engine::Text>();
  if (!label) throw CommandError(object.name + " has no text");
  return {{"text", label->text}};
}

json active(DriverState& state, const Arguments& args) {
  std::string name = plainArgument(args[0]);
  // Active objects are tried first, so when an active and an inactive object share a name the
  // answer is true. A name that matches neither is an error, not false.
  if (state.world.Find(name)) return {{"active", true}};
  if (state.world.FindIncludingInactive(name)) return {{"active", false}};
  throw CommandError("no object named " + name);
}

json color(DriverState& state, const Arguments& args) {
  engine::GameObject& object = activeObject(state.world, args[0]);
  auto* graphic = object.GetComponentInChildren<engine::Graphic>();
  if (!graphic) throw CommandError(object.name + " has no label or image");
  engine::Color c = graphic->color;
  return {{"color", {shortestNumber(c.r), shortestNumber(c.g), shortestNumber(c.b), shortestNumber(c.a)}}};
}

json children(DriverState& state, const Arguments& args) {
  json names = json::array();
  for (auto& child : activeObject(state.world, args[0]).children()) names.push_back(child->name);
  return {{"children", names}};
}

// Every object that a press on the canvas can reach, once each, with a point where it does (the centre of
// one of its pictures or labels); "live" is false for a button that is not interactable.
json tappable(DriverState& state, const Arguments&) {
  engine::Input& input = state.world.input();
  engine::Vec2 half = state.world.root().rect.size * 0.5f;
  json found = json::array();
  std::set<engine::GameObject*> seen;
  state.world.forEachActive([&](engine::GameObject& object) {
    auto* graphic = object.GetComponent<engine::Graphic>();
    if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) return;
    engine::Vec2 point = object.worldCenter();
    // Canvas coordinates have their origin in the middle: a root 800 wide covers x from -400 to
    // 400, and points beyond that are left out.
    if (std::abs(point.x) > half.x || std::abs(point.y) > half.y) return;
    // The object that receives the press need not be the one that owns this graphic. The entry is
    // made for the receiver, and `seen` keeps only the first point found for it, so a button
    // reached through both its image and its label is listed once.
    engine::GameObject* receiver = input.receiverAt(point);
    if (!receiver || !seen.insert(receiver).second) return;
    auto* button = receiver->GetComponent<engine::Button>();
    found.push_back({{"name", receiver->name},
                     {"x", std::round(point.x * 10) / 10},
                     {"y", std::round(point.y * 10) / 10},
                     {"live", !button || button->interactable}});
  });
  return {{"objects", found}};
}

json prefs(DriverState&, const Arguments& args) {
  std::optional<engine::Prefs::Value> value = engine::PlayerPrefs::store().Get(plainArgument(args[0]));
  if (!value) return {{"value", nullptr}};
  if (auto* number = std::get_if<int32_t>(&*value)) return {{"value", *number}};
  if (auto* real = std::get_if<float>(&*value)) return {{"value", shortestNumber(*real)}};
  return {{"value", std::get<std::string>(*value)}};
}

json prefsKeys(DriverState&, const Arguments&) { return {{"keys", engine::PlayerPrefs::store().Keys()}}; }

bool fitsInt32(const json& integer) {
  constexpr int64_t kLeast = std::numeric_limits<int32_t>::min(), kMost = std::numeric_limits<int32_t>::max();
  // A JSON integer may be held as unsigned, and a huge one read as int64_t would wrap:
  // 18446744073709551615 would become -1 and pass. Unsigned values are therefore compared as
  // uint64_t, so 2147483648 is refused, while -2147483648 takes the signed path and fits.
  if (integer.is_number_unsigned()) return integer.get<uint64_t>() <= static_cast<uint64_t>(kMost);
  return integer.get<int64_t>() >= kLeast && integer.get<int64_t>() <= kMost;
}

json prefsSet(DriverState&, const Arguments& args) {
  std::string key = plainArgument(args[0]);
  json value = literalArgument(args[1]);
  engine::Prefs& store = engine::PlayerPrefs::store();
  // The form of the literal decides the stored type: 5 is an integer, 5.0 a float and "5" a
  // string. Others, such as true or null, end in the error below.
  if (value.is_number_integer()) {
    if (!fitsInt32(value))
      throw CommandError("a stored integer has 32 bits; " + args[1] + " is out of range");
    store.SetInt(key, value.get<int32_t>());
  } else if (value.is_number_float()) {
    double real = value.get<double>();
    // Checked while still a double, because the cast below needs a value in float range; 1e39 is
    // refused.
    if (std::abs(real) > std::numeric_limits<float>::max())
      throw CommandError("a stored number is a 32-bit float; " + args[1] + " is out of range");
    store.SetFloat(key, static_cast<float>(real));
  } else if (value.is_string()) {
    store.SetString(key, value.get<std::string>());
  } else {
    throw CommandError("a stored value is an integer, a number or a string, not " + args[1]);
  }
  store.Save();
  // The store already holds the new value here; this error reports that saving it failed.
  if (std::string failure = store.saveError(); !failure.empty()) throw CommandError("not saved: " + failure);
  return {};
}

json shot(DriverState& state, const Arguments& args) {
  std::string file = plainArgument(args[0]);
  std::string error;
  if (!draw::saveScreenshot(state.world, file, draw::kCanvasWidth, draw::kCanvasHeight, error))
    throw CommandError(error);
  return {{"file", file}};
}

constexpr CommandInfo kQueryCommands[] = {
    {"text", 1, 1, text},
    {"active", 1, 1, active},
    {"color", 1, 1, color},
    {"children", 1, 1, children},
    {"tappable", 0, 0, tappable},
    {"prefs", 1, 1, prefs},
    {"prefs-keys", 0, 0, prefsKeys},
    {"prefs-set", 2, 2, prefsSet},
    {"shot", 1, 1, shot},
};

}  // namespace

std::span<const CommandInfo> queryCommands() { return kQueryCommands; }

}  // namespace headless
