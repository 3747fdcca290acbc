#pragma once
#include <array>
#include <string_view>

namespace engine {
class Prefs;
}

// What the parents set for the whole family: how loud speech and effects are, whether the game starts in
// full screen, and how many minutes a day may be played (0: no limit).
namespace parentSettings {

inline constexpr int kMostVolume = 10;
inline constexpr int kMostDailyMinutes = 24 * 60;
// The limits the parents' corner offers in turn.
inline constexpr std::array<int, 5> kDailyLimits{0, 15, 30, 45, 60};

inline constexpr const char* kVoiceVolume = "ParentsVoiceVolume";
inline constexpr const char* kEffectsVolume = "ParentsEffectsVolume";
inline constexpr const char* kStartFullscreen = "ParentsFullscreen";
inline constexpr const char* kDailyLimit = "ParentsDailyLimit";
// The day ("YYYY-MM-DD") on which a parent opened the game again after its limit.
inline constexpr const char* kLimitLiftedOn = "ParentsLimitLiftedOn";

struct Settings {
  int voiceVolume = kMostVolume;  // 0 to kMostVolume
  int effectsVolume = kMostVolume;
  bool startFullscreen = false;
  int dailyLimit = 0;  // minutes
};

// Values out of range (a damaged store) read as the nearest allowed ones.
Settings read(const engine::Prefs& store);
void write(engine::Prefs& store, const Settings& settings);
// The limit after `minutes` in the corner's cycle (none, 15, 30, 45, 60, none …).
int nextDailyLimit(int minutes);
// The keys above, which belong to the family rather than to one child.
bool isSettingKey(std::string_view key);

}  // namespace parentSettings
