#pragma once
#include <string>

// Reads and writes the player's preferences; every write is saved at once.
class PrefsStore {
 public:
  PrefsStore() = delete;

  static void SetVariable(const std::string& variableName, int value);
  static void SetVariable(const std::string& variableName, float value);
  static void SetVariable(const std::string& variableName, const std::string& value);
  // A missing key reads as the default.
  static int GetInt(const std::string& variableName, int defaultValue = 0);
  static float GetFloat(const std::string& variableName, float defaultValue = 0);
  static std::string GetString(const std::string& variableName, const std::string& defaultValue = "");
  static void DeleteKey(const std::string& variableName);
  static void DeleteAll();
};
