#pragma once
#include <functional>
#include <string>

namespace engine {

// Debug lines are diagnostics only: they go to the installed sink (the driver prints them as events,
// the window build prints them with --verbose). Errors always go to stderr.
void logDebug(const std::string& text);
void logError(const std::string& text);
void setDebugLogSink(std::function<void(const std::string&)> sink);

}  // namespace engine
