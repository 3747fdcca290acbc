/*
 * Reads come straight from the map: an absent key gives nullopt, and Keys needs no sorting because
 * the map already iterates in key order.
 */
#include "engine/prefs_memory.h"

namespace engine {

std::optional<Prefs::Value> MemoryPrefs::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> MemoryPrefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

std::unique_ptr<Prefs> makeMemoryPrefs() { return std::make_unique<MemoryPrefs>(); }

}  // namespace engine
