#pragma once
#include <SDL.h>

#include <future>
#include <map>
#include <set>
#include <string>

namespace engine {
class World;
struct WorldRect;
}

namespace draw {

// A picture read from its file, in the format a window's pixels have, so that drawing it needs no
// conversion. An opaque one has no transparent pixel and may be copied instead of blended.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
};

// Reads a picture no larger than it is drawn: one larger than `bound` (pixels; 0 for no bound) is made that
// size, as a full-screen background is shown smaller in a window, and one with transparent parts a quarter
// larger, room for a control to swell. Null surface when the file cannot be read.
DecodedPicture decodePicture(const std::string& file, SDL_Point bound = {});
// A quarter more than `bound` in each direction: room for a control to swell.
SDL_Point withSwellRoom(SDL_Point bound);
// The pixels a picture on an object placed at `rect` is read for: the size it is drawn at, or the size it
// grows to when its scale is below one (a control popping in), so that it is not read again on the way;
// none while it has no size.
SDL_FPoint sizeToRead(const engine::WorldRect& rect, float pixelsPerUnit);
// The bound of a picture drawn `drawn` pixels large: whole pixels, rounded up.
SDL_Point boundOf(SDL_FPoint drawn);

// Decodes picture files into surfaces on threads of their own, so that the pictures of the first screen are
// read while the window opens. What it decoded is handed over once.
class PictureLoader {
 public:
  PictureLoader();
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // A file is read ahead once; later asks for it are left to the caller.
  void prefetch(const std::string& file, SDL_Point bound = {});
  // The prefetched picture of that file, waiting for it if need be; a null surface when none was asked
  // for or it did not decode (the caller then reads it itself and says why it cannot).
  DecodedPicture take(const std::string& file);

 private:
  std::map<std::string, std::future<DecodedPicture>> pending_;
  std::set<std::string> asked_;
};

// Starts reading the pictures of the images on the active objects, each bounded by the size it is shown at
// in a window of `width` x `height` pixels (0 x 0 when that is not known yet); those under a picture that
// hides the whole canvas only when `hidden` (after the first frame, so that they are ready when it goes).
void prefetchShownPictures(const engine::World& world, PictureLoader& loader, int width = 0, int height = 0,
                           bool hidden = false);

}  // namespace draw
