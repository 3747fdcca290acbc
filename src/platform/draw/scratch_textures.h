#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class ScratchCard;
struct GridArea;
struct Sprite;
}  // namespace engine

namespace draw {

// The covers of scratch cards as textures with what is erased taken out: one texture per card, at the
// card's grid size, of which only the cells changed since the last drawing are sent again.
class ScratchTextures {
 public:
  explicit ScratchTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScratchTextures() { clear(); }
  ScratchTextures(const ScratchTextures&) = delete;
  ScratchTextures& operator=(const ScratchTextures&) = delete;

  // Null when the cover cannot be read.
  SDL_Texture* get(const engine::ScratchCard& card, const engine::Sprite& cover);
  // The cells of the card that changed since its texture was last brought up to date: all of them when it
  // has none yet. The texture is kept for this frame, drawn or not (a frame may draw only what changed).
  engine::GridArea unshown(const engine::ScratchCard& card, const engine::Sprite& cover);
  // Ends a drawn frame: the textures of cards not drawn in it are let go.
  void endFrame();
  void clear();

 private:
  struct Entry {
    std::weak_ptr<void> card;  // a new card may come to live at the address of a destroyed one
    const engine::Sprite* cover = nullptr;
    int width = 0, height = 0;
    std::vector<uint8_t> coverPixels, shownPixels;  // RGBA
    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;
    bool drawn = false;
  };
  bool rebuild(Entry& entry, const engine::ScratchCard& card, const engine::Sprite& cover);
  void send(Entry& entry, const engine::ScratchCard& card, const engine::GridArea& area);

  SDL_Renderer* renderer_;
  std::unordered_map<const engine::ScratchCard*, Entry> entries_;
};

}  // namespace draw
