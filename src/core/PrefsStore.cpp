/*
 * Passes each call on to the one store behind engine::PlayerPrefs. The functions that change
 * something call Save right after the change, so callers need no save of their own; the getters
 * only read.
 */
#include "core/PrefsStore.h"

#include <algorithm>

#include "engine/prefs.h"

namespace {
engine::Prefs& prefs() { return engine::PlayerPrefs::store(); }
}  // namespace

void PrefsStore::SetVariable(const std::string& variableName, int value) {
  prefs().SetInt(variableName, value);
  prefs().Save();
}

void PrefsStore::SetVariable(const std::string& variableName, float value) {
  prefs().SetFloat(variableName, value);
  prefs().Save();
}

void PrefsStore::SetVariable(const std::string& variableName, const std::string& value) {
  prefs().SetString(variableName, value);
  prefs().Save();
}

void PrefsStore::SetRunFlag(const std::string& variableName, int value) {
  prefs().SetRunFlag(variableName, value);
  prefs().Save();
}

int PrefsStore::GetInt(const std::string& variableName, int defaultValue) {
  return prefs().GetInt(variableName, defaultValue);
}

float PrefsStore::GetFloat(const std::string& variableName, float defaultValue) {
  return prefs().GetFloat(variableName, defaultValue);
}

std::string PrefsStore::GetString(const std::string& variableName, const std::string& defaultValue) {
  return prefs().GetString(variableName, defaultValue);
}

// The default of 0 is clamped as well: with a range of 1 to 5 a missing key gives 1 and a stored 9
// gives 5. `least` must not exceed `most`, which std::clamp requires.
int PrefsStore::GetIntInRange(const std::string& variableName, int least, int most) {
  return std::clamp(prefs().GetInt(variableName, 0), least, most);
}

void PrefsStore::DeleteKey(const std::string& variableName) {
  prefs().DeleteKey(variableName);
  prefs().Save();
}

void PrefsStore::DeleteAll() {
  prefs().DeleteAll();
  prefs().Save();
}
