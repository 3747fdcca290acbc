/*
 * Carries out the game's wishes on the desktop through SDL and a spawned xdg-open. A screen saver
 * wish is stored at once but reaches SDL only after displayOpened, which also keeps the window
 * that fullscreen asks about. openUrl does not wait for its helper: the pid goes into openers_,
 * and the next openUrl and the destructor collect the helpers that have ended.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"
#include "platform/draw/scene_renderer.h"

extern char** environ;

namespace sdl {

void DesktopServices::keepScreenOn(bool on) {
  screenOn_ = on;
  if (displayOpen_) applyScreen();
}

void DesktopServices::displayOpened(SDL_Window* window) {
  window_ = window;
  displayOpen_ = true;
  applyScreen();
}

void DesktopServices::applyScreen() const {
  if (screenOn_)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void DesktopServices::openUrl(const std::string& url) {
  if (!engine::isWebAddress(url)) {
    engine::logError("refused to open an address that is not http or https: " + url);
    return;
  }
  reapFinished();
  // An argument vector and no shell: the address reaches xdg-open as one argument, whatever it holds.
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno, so strerror takes rc.
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    engine::logError("cannot start xdg-open to open " + url + ": " + std::strerror(rc));
    return;
  }
  openers_.push_back(pid);
}

bool DesktopServices::shareText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::logError(std::string("cannot put the shared text on the clipboard: ") + SDL_GetError());
    return false;
  }
  engine::logDebug("the shared text is on the clipboard");
  return true;
}

bool DesktopServices::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopServices::quitApp() {
  // EventRouter takes this event from the queue and asks mayClose first, so the world can still
  // refuse.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

bool DesktopServices::savePicture(engine::World& world, const std::string& file, std::string& error) {
  return draw::saveScreenshot(world, file, draw::kCanvasWidth, draw::kCanvasHeight, error);
}

void DesktopServices::reapFinished() {
  // With WNOHANG waitpid gives 0 while a child still runs, and its pid stays for the next round; a
  // reaped child, or -1 on an error, leaves the list.
  std::erase_if(openers_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace sdl
