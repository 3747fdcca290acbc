/*
 * Adds typed reads on top of Prefs::Get and holds the pointer to the store the game uses.
 */
#include "engine/prefs.h"

namespace engine {
namespace {

template <class T>
T valueOr(const Prefs& prefs, const std::string& key, T defaultValue) {
  std::optional<Prefs::Value> value = prefs.Get(key);
  if (!value) return defaultValue;
  // No conversion between types: a stored integer 5 read through GetFloat gives the default.
  const T* typed = std::get_if<T>(&*value);
  return typed ? *typed : defaultValue;
}

Prefs* current = nullptr;

}  // namespace

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) const {
  return valueOr(*this, key, defaultValue);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  return valueOr(*this, key, defaultValue);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  return valueOr(*this, key, defaultValue);
}

// Takes no ownership, so the store must outlive its use here. Values written to the fallback
// earlier are not carried over.
void PlayerPrefs::Use(Prefs* store) { current = store; }

Prefs& PlayerPrefs::store() {
  if (!current) {
    // Code that runs before the app has chosen a store (tests, tools) still gets working preferences.
    static std::unique_ptr<Prefs> fallback = makeMemoryPrefs();
    current = fallback.get();
  }
  return *current;
}

}  // namespace engine
