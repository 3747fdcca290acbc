#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {
struct Sprite;
}

namespace draw {

class PictureLoader;

// The textures of pictures, read from their files (or drawn from their glyphs) on first use and kept while
// they are being drawn.
class PictureCache {
 public:
  // Pictures that `loader` has read are taken from it.
  explicit PictureCache(SDL_Renderer* renderer, PictureLoader* loader = nullptr)
      : renderer_(renderer), loader_(loader) {}
  ~PictureCache() { clear(); }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel covers what lies behind it
  };
  // Null when the file cannot be read (said once on stderr). `drawn` is the size in pixels of the rectangle
  // it is drawn into: a picture is first read no larger than that needs (see decodePicture), and read again
  // whole when it is drawn larger (a window made bigger, a picture growing in an animation).
  const Picture* get(const engine::Sprite& sprite, SDL_FPoint drawn);
  // A picture shown in this frame, `drawn` pixels large: one kept is kept although it may not be drawn
  // again (a frame may draw only what changed), one missing is read with the others by readNoted.
  void note(const engine::Sprite& sprite, SDL_FPoint drawn);
  // Reads the missing pictures noted since the last call side by side, on up to four threads (or as many as
  // there are cores): a screen that opens shows a few dozen at once.
  void readNoted();
  // Ends a drawn frame: pictures not drawn for a long while are let go.
  void endFrame();
  void clear();

 private:
  struct Entry {
    Picture picture;
    int width = 0;
    bool reduced = false;
    uint64_t lastDrawn = 0;
  };
  Entry read(const engine::Sprite& sprite, SDL_Point bound);
  Entry fromSurface(SDL_Surface* surface, bool opaque, const engine::Sprite& sprite);
  const Picture* add(const std::string& key, Entry entry);
  struct Missing {
    const engine::Sprite* sprite = nullptr;
    SDL_Point bound{};
  };
  SDL_Renderer* renderer_;
  PictureLoader* loader_;
  std::unordered_map<std::string, Entry> entries_;
  std::set<std::string> unreadable_;
  std::map<std::string, Missing> missing_;
  uint64_t frame_ = 0;
};

}  // namespace draw
