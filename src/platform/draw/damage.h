#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace draw {

// One thing a frame draws, in drawing order: what it is, a hash of everything its pixels depend on, and
// the pixels it may touch.
struct DrawnPiece {
  const void* key = nullptr;
  uint64_t hash = 0;
  SDL_Rect bounds{};
  SDL_Rect changed{};  // a part of it that changed although the hash did not (what a finger scratched off)
};

// The areas where two frames drawn from these pieces can differ: what appeared, went, moved or changed,
// where it was and where it is, and the parts of pieces that say they changed. A few areas at most, apart from each other. Nullopt when pieces that both
// frames draw changed their order (what covers what); the frame is then drawn whole.
std::optional<std::vector<SDL_Rect>> changedAreas(const std::vector<DrawnPiece>& before,
                                                  const std::vector<DrawnPiece>& now);

}  // namespace draw
