#pragma once
#include <SDL.h>

#include <future>
#include <map>
#include <string>

namespace engine {
class World;
}

namespace draw {

// Decodes picture files into surfaces on threads of their own, so that the pictures of the first screen are
// read while the window opens. They come in the format a window's pixels have, so that drawing them needs
// no conversion. What it decoded is handed over once.
class PictureLoader {
 public:
  PictureLoader();
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  void prefetch(const std::string& file);
  // The prefetched picture of that file, waiting for it if need be; null when none was asked for or it did
  // not decode (the caller then reads it itself and says why it cannot).
  SDL_Surface* take(const std::string& file);

 private:
  std::map<std::string, std::future<SDL_Surface*>> pending_;
};

// Starts reading the pictures of the images on the active objects.
void prefetchShownPictures(const engine::World& world, PictureLoader& loader);

}  // namespace draw
