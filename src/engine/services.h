#pragma once
#include <string>

namespace engine {

class World;

// What the platform does for the game beyond drawing, sound and input. The base does nothing.
class Services {
 public:
  virtual ~Services() = default;
  virtual void keepScreenOn(bool) {}
  virtual void openUrl(const std::string&) {}
  // Offers plain text to other apps (on the desktop: the clipboard); false when it could not.
  virtual bool shareText(const std::string&) { return false; }
  virtual void analyticsEvent(const std::string&) {}
  virtual void quitApp() {}
  virtual bool fullscreen() const { return false; }
  // Writes the world as it looks now into a PNG file; false with `error` set when it cannot.
  virtual bool savePicture(World&, const std::string&, std::string& error) {
    error = "no pictures of the screen can be made here";
    return false;
  }
};

// The game's way to these services: each reports an event ("open", "share", "analytics") and then asks
// the platform; analytics events also go to the local event log (engine/analytics.h). Only http and https
// addresses are opened; anything else is refused with a line on stderr.
bool openWebAddress(World& world, const std::string& url);
bool shareText(World& world, const std::string& text);
void reportAnalytics(World& world, const std::string& eventName);
// An http or https address of printable ASCII with a well-formed host (and port) and no user name.
bool isWebAddress(const std::string& url);

}  // namespace engine
