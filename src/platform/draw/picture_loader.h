#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class World;
}

namespace draw {

// A picture read from its file, in the format a window's pixels have, so that drawing it needs no
// conversion. An opaque one has no transparent pixel and may be copied instead of blended.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
};

// Reads a picture; an opaque one larger than `bound` (pixels; 0 for no bound) is made that size, as a
// full-screen background is shown smaller in a window. Null surface when the file cannot be read.
DecodedPicture decodePicture(const std::string& file, SDL_Point bound = {});
// The bound of a picture drawn `drawn` pixels large: whole pixels, rounded up.
SDL_Point boundOf(SDL_FPoint drawn);

// Decodes picture files into surfaces on a few threads of its own, in the order asked, so that the pictures
// of the first screen are read while the window opens and every other one while the first screens are
// shown. What it decoded is handed over once.
class PictureLoader {
 public:
  PictureLoader();
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // A file is read ahead once; later asks for it are left to take.
  void prefetch(const std::string& file, SDL_Point bound = {});
  // The picture of that file: what was read ahead (waiting for it if it is being read), or else read here
  // and now, no larger than `bound`. A null surface when it cannot be read.
  DecodedPicture take(const std::string& file, SDL_Point bound = {});
  // Waits until everything asked for so far has been read.
  void finish();
  // The files of the pictures that were needed before they had been read ahead, and were read on the
  // drawing thread.
  const std::vector<std::string>& readOnTheSpot() const { return readOnTheSpot_; }

 private:
  struct Job {
    std::string file;
    SDL_Point bound;
  };
  void work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_, done_;
  std::deque<Job> queue_;
  std::set<std::string> asked_, reading_;
  std::map<std::string, DecodedPicture> read_;
  std::vector<std::string> readOnTheSpot_;
  std::vector<std::jthread> workers_;
};

// Starts reading the pictures of the images on the active objects, each bounded by the size it is shown at
// in a window of `width` x `height` pixels (0 x 0 when that is not known yet); those under a picture that
// hides the whole canvas only when `hidden` (after the first frame, so that they are ready when it goes).
void prefetchShownPictures(const engine::World& world, PictureLoader& loader, int width = 0, int height = 0,
                           bool hidden = false);
// Then the pictures of every other object of the scene, shown or not, each bounded by the size it has now,
// and every picture loaded with it: what the next screens show is read before a tap can open them. Every
// picture loaded later is read as soon as it is loaded, until the world is told otherwise
// (Resources::onPictureLoaded); the loader must last as long.
void prefetchScenePictures(engine::World& world, PictureLoader& loader, int width, int height);

}  // namespace draw
