#pragma once
#include <SDL.h>

#include <cstdint>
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

  // Null when the file cannot be read (said once on stderr).
  SDL_Texture* get(const engine::Sprite& sprite);
  // Ends a drawn frame: pictures not drawn for a long while are let go.
  void endFrame();
  void clear();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t lastDrawn = 0;
  };
  SDL_Texture* glyphTexture(const engine::Sprite& sprite);
  SDL_Renderer* renderer_;
  PictureLoader* loader_;
  std::unordered_map<std::string, Entry> entries_;
  std::set<std::string> unreadable_;
  uint64_t frame_ = 0;
};

}  // namespace draw
