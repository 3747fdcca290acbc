#include "engine/services.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

bool isWebAddress(const std::string& url) {
  auto startsWith = [&](const std::string& p) {
    return url.size() > p.size() && std::equal(p.begin(), p.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
  return printable && (startsWith("http://") || startsWith("https://"));
}

bool openWebAddress(World& world, const std::string& url) {
  if (!isWebAddress(url)) {
    logError("refused to open an address that is not http or https: " + url);
    return false;
  }
  world.emit({{"ev", "open"}, {"url", url}});
  world.services().openUrl(url);
  return true;
}

bool shareText(World& world, const std::string& text) {
  world.emit({{"ev", "share"}, {"text", text}});
  return world.services().shareText(text);
}

void reportAnalytics(World& world, const std::string& eventName) {
  world.emit({{"ev", "analytics"}, {"name", eventName}});
  world.services().analyticsEvent(eventName);
  Analytics::Event(eventName);
}

}  // namespace engine
