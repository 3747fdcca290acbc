/*
 * Turns the family's settings into stored integers and back. Both directions clamp to the same
 * ranges, so a damaged number is neither handed to a caller nor written back.
 */
#include "core/ParentSettings.h"

#include <algorithm>

#include "engine/prefs.h"

namespace parentSettings {

Settings read(const engine::Prefs& store) {
  Settings s;
  s.voiceVolume = std::clamp(store.GetInt(kVoiceVolume, kMostVolume), 0, kMostVolume);
  s.effectsVolume = std::clamp(store.GetInt(kEffectsVolume, kMostVolume), 0, kMostVolume);
  s.startFullscreen = store.GetInt(kStartFullscreen, 0) != 0;
  s.dailyLimit = std::clamp(store.GetInt(kDailyLimit, 0), 0, kMostDailyMinutes);
  return s;
}

void write(engine::Prefs& store, const Settings& s) {
  store.SetInt(kVoiceVolume, std::clamp(s.voiceVolume, 0, kMostVolume));
  store.SetInt(kEffectsVolume, std::clamp(s.effectsVolume, 0, kMostVolume));
  store.SetInt(kStartFullscreen, s.startFullscreen ? 1 : 0);
  store.SetInt(kDailyLimit, std::clamp(s.dailyLimit, 0, kMostDailyMinutes));
}

int nextDailyLimit(int minutes) {
  // upper_bound needs kDailyLimits in ascending order. A value between two offers moves to the
  // higher one (20 gives 30); 60 or more has none above it and wraps to 0.
  auto above = std::upper_bound(kDailyLimits.begin(), kDailyLimits.end(), minutes);
  return above == kDailyLimits.end() ? kDailyLimits.front() : *above;
}

// A key shorter than seven characters is compared whole and does not match.
bool isSettingKey(std::string_view key) { return key.substr(0, 7) == "Parents"; }

}  // namespace parentSettings
