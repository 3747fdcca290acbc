#pragma once
#include <string>

// The valid ranges of the numbers the game stores, for GetIntInRange.
namespace storedRange {
inline constexpr int kMostCount = 1'000'000;  // counts and balances (wins, stars, stickers): 0 to this
}  // namespace storedRange

// Reads and writes the player's preferences; every write is saved at once.
class PrefsStore {
 public:
  PrefsStore() = delete;

  static void SetVariable(const std::string& variableName, int value);
  static void SetVariable(const std::string& variableName, float value);
  static void SetVariable(const std::string& variableName, const std::string& value);
  // A flag of the run in progress: it reaches the disk with the next other change (engine::Prefs::SetRunFlag).
  static void SetRunFlag(const std::string& variableName, int value);
  // A missing key reads as the default.
  static int GetInt(const std::string& variableName, int defaultValue = 0);
  static float GetFloat(const std::string& variableName, float defaultValue = 0);
  static std::string GetString(const std::string& variableName, const std::string& defaultValue = "");
  // A stored integer clamped to [least, most] (a missing key reads as 0, clamped too). A damaged or edited
  // store may hold any number; arithmetic on one read this way cannot overflow.
  static int GetIntInRange(const std::string& variableName, int least, int most);
  static void DeleteKey(const std::string& variableName);
  static void DeleteAll();
};
