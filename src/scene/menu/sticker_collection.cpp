/*
 * Turns the JSON list of stickers into records holding loaded sprites and sounds, reporting what
 * it cannot use. Only the main sprite is required; the other members stay null when they are not
 * given. Skipped entries leave no gap: if entry 1 is skipped, entry 2 gets index 1, and with it
 * the second place on the board.
 */
#include "scene/menu/sticker_collection.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/resources.h"

namespace scene {

std::vector<Stickers> loadStickerCollection(engine::Resources& resources) {
  std::vector<Stickers> collection;
  const std::string resource = "stickers.json";
  auto list = resources.LoadJson(resource);
  if (!list) return collection;
  std::string file = resources.fileFor(resource, {});
  if (!list->is_array()) {
    resources.report(resource, "sticker list " + file + " is not a JSON array");
    return collection;
  }
  for (size_t n = 0; n < list->size(); ++n) {
    const auto& entry = (*list)[n];
    auto path = [&](const char* member) {
      // Anything but a string member gives an empty path. The contains test must come before the
      // access, because reading an absent key of a const JSON object is undefined.
      return entry.is_object() && entry.contains(member) && entry[member].is_string()
                 ? entry[member].get<std::string>()
                 : std::string();
    };
    if (path("sprite").empty()) {
      resources.report(resource + "/" + std::to_string(n),
                       file + ": sticker " + std::to_string(n) + " has no \"sprite\"; skipped");
      continue;
    }
    auto sprite = [&](const char* member) {
      std::string p = path(member);
      return p.empty() ? nullptr : resources.LoadSprite(p);
    };
    auto clip = [&](const char* member) {
      std::string p = path(member);
      return p.empty() ? nullptr : resources.LoadClip(p);
    };
    Stickers s;
    s.complete = sprite("sprite");
    s.background = sprite("place");
    s.shadow = sprite("shadow");
    s.nameSfx = clip("nameSfx");
    s.soundSfx = clip("soundSfx");
    collection.push_back(std::move(s));
  }
  return collection;
}

}  // namespace scene
