#pragma once
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

// How the analytics service is set up when it is activated. It has no way to send anything or to know
// where the machine is, so there is no option that would turn either on.
struct AnalyticsOptions {
  bool reportFirstActivationAsUpdate = false;  // a first activation counts as a new installation
  bool logging = true;                         // the service writes what it does to the debug log
};

// The app-analytics service. It is activated once per start, before the first scene, and keeps the
// events it is given on this machine only: one JSON line each, appended to an event log in the data
// folder. Nothing is sent anywhere, and there is no location to track on the desktop; the activation
// writes down its options and says so ("dataSending": false, "locationTracking": false). When the log would grow beyond kRotateBytes it
// becomes kOldLogName (replacing the one before) and a fresh log is begun. The API key is checked but
// never written down.
class Analytics {
 public:
  Analytics() = delete;

  static constexpr const char* kLogName = "analytics.jsonl";
  static constexpr const char* kOldLogName = "analytics.1.jsonl";
  static constexpr uintmax_t kRotateBytes = 256 * 1024;

  // 36 characters: hexadecimal digits in the groups 8-4-4-4-12, joined by '-'.
  static bool isValidKey(const std::string& key);
  // Activates the service for this run and writes the activation to the log. False with `error` set
  // when the key is malformed or there is no folder to keep the log in; events are then dropped. A second
  // activation in the same run does nothing.
  static bool Activate(const std::string& apiKey, const AnalyticsOptions& options, const std::string& folder,
                       std::string& error);
  static bool active();
  // Appends one event; a log that cannot be written is reported once on stderr and the game goes on.
  static void Event(const std::string& name);
  // Ends the activation (the service of a finished run, or of a test).
  static void Deactivate();
};

// The game's event facade: one live instance in `gameAnalytics`; a second one destroys its own object. Its
// operations are there for the scene to bind and do nothing; the events the game keeps are those that
// gamemanager.ReportEvent forwards.
class GameAnalytics : public Component {
 public:
  static Ref<GameAnalytics> gameAnalytics;

  void Awake() override;
  void LevelStarted(int /*letterIndex*/) {}
  void LevelCompleted(int /*letterIndex*/) {}
  void DesignEvent(std::string /*name*/) {}
};

}  // namespace engine
