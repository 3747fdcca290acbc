#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/services.h"

struct SDL_Window;

namespace sdl {

// The platform services on the desktop: the browser through xdg-open, sharing through the clipboard, the
// screen saver, and the quit as closing the window.
class DesktopServices : public engine::Services {
 public:
  DesktopServices() = default;
  ~DesktopServices() override { reapFinished(); }
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // Remembered, so that a wish made before the display is open is kept when it is (displayOpened); the
  // scene is built on another thread meanwhile, so SDL is not called before.
  void keepScreenOn(bool on) override;
  void displayOpened(SDL_Window* window);
  void openUrl(const std::string& url) override;
  bool shareText(const std::string& text) override;
  void quitApp() override;
  bool fullscreen() const override;
  // Drawn again in software at the canvas size, whatever the window's size and renderer.
  bool savePicture(engine::World& world, const std::string& file, std::string& error) override;

 private:
  void reapFinished();
  void applyScreen() const;
  std::vector<pid_t> openers_;
  bool screenOn_ = false;
  bool displayOpen_ = false;
  SDL_Window* window_ = nullptr;
};

}  // namespace sdl
