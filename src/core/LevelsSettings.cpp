/*
 * Builds the mini-games' letter levels from a JSON file. Load hands each array entry to readLevel,
 * which fills one Level member by member and asks the resources for its pictures and clips. Bad
 * data costs only the member or entry it sits in, so a level's index still matches its place in
 * the file.
 */
#include "core/LevelsSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::vector<std::string> strings(const json& level, const char* member) {
  std::vector<std::string> out;
  auto it = level.find(member);
  if (it == level.end() || !it->is_array()) return out;
  // Something other than a string becomes an empty text instead of being dropped, because words,
  // pictures and clips are matched by position: ["a", 5, "b"] gives three entries, and the third
  // word still meets the third picture.
  for (const auto& s : *it) out.push_back(s.is_string() ? s.get<std::string>() : std::string{});
  return out;
}

template <class T, class Load>
std::vector<std::shared_ptr<T>> resourcesOf(const json& level, const char* member, Load load) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& path : strings(level, member)) out.push_back(load(path));
  return out;
}

// Keeps the default unless the member is three or four numbers; each is held to 0..1 (a float cannot
// hold every number a file may give).
void readColor(const json& level, engine::Color& color) {
  auto it = level.find("backGroundColor");
  if (it == level.end() || !it->is_array() || it->size() < 3 || it->size() > 4) return;
  // Every part is tested before the first is used, so one bad part keeps the whole default colour.
  // [0.5, 2, -1] becomes 0.5, 1, 0 with alpha 1.
  for (const auto& c : *it)
    if (!c.is_number()) return;
  auto part = [&](size_t n) { return static_cast<float>(std::clamp(it->at(n).get<double>(), 0.0, 1.0)); };
  color = {part(0), part(1), part(2), it->size() == 4 ? part(3) : 1.0f};
}

Level readLevel(engine::Resources& resources, const json& entry) {
  Level level;
  if (!entry.is_object()) return level;
  if (auto it = entry.find("word"); it != entry.end() && it->is_string()) level.word = it->get<std::string>();
  level.words = strings(entry, "words");
  level.sprites =
      resourcesOf<engine::Sprite>(entry, "sprites", [&](auto& p) { return resources.LoadSprite(p); });
  level.wordName =
      resourcesOf<engine::AudioClip>(entry, "wordName", [&](auto& p) { return resources.LoadClip(p); });
  level.Voicing =
      resourcesOf<engine::AudioClip>(entry, "Voicing", [&](auto& p) { return resources.LoadClip(p); });
  readColor(entry, level.backGroundColor);
  return level;
}

}  // namespace

LevelsSettings LevelsSettings::Load(engine::Resources& resources, const std::string& resource) {
  LevelsSettings settings;
  auto data = resources.LoadJson(resource);
  if (!data) return settings;  // the loader has said why
  auto levels = data->find("levels");
  if (levels == data->end() || !levels->is_array()) {
    resources.report(resource, "level data " + resources.fileFor(resource, {}) + " has no \"levels\" array");
    return settings;
  }
  for (const auto& entry : *levels) settings.levels.push_back(readLevel(resources, entry));
  return settings;
}

// An empty list is the only mark of "not loaded yet": after a failed load the next call reads the
// file again.
void loadLevelsOnce(std::vector<Level>& levels, engine::Resources& resources) {
  if (levels.empty()) levels = LevelsSettings::Load(resources).levels;
}
