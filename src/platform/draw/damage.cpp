/*
 * Finds the areas to redraw by matching the pieces of two frames by key. A new or vanished piece
 * adds its bounds, a moved or altered one both its old and new bounds, an unchanged one just its
 * own changed area. add merges these into at most four rectangles.
 */
#include "platform/draw/damage.h"

#include <algorithm>
#include <unordered_map>

namespace draw {

namespace {
constexpr size_t kMostAreas = 4;
// Areas closer than this are drawn as one: a pass over the pieces costs more than a few pixels.
constexpr int kJoinWithin = 24;

bool near(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect grown{a.x - kJoinWithin, a.y - kJoinWithin, a.w + 2 * kJoinWithin, a.h + 2 * kJoinWithin};
  return SDL_HasIntersection(&grown, &b);
}

void add(std::vector<SDL_Rect>& areas, SDL_Rect area) {
  if (SDL_RectEmpty(&area)) return;
  // An area that meets others takes them in; the grown area may then meet more.
  for (bool joined = true; joined;) {
    joined = false;
    for (auto it = areas.begin(); it != areas.end(); ++it) {
      if (!near(*it, area)) continue;
      SDL_UnionRect(&area, &*it, &area);
      areas.erase(it);
      joined = true;
      break;
    }
  }
  areas.push_back(area);
  // A fifth separate area collapses the whole list into one rectangle around them all.
  if (areas.size() <= kMostAreas) return;
  SDL_Rect all = areas.front();
  for (const SDL_Rect& a : areas) SDL_UnionRect(&all, &a, &all);
  areas = {all};
}
}  // namespace

std::optional<std::vector<SDL_Rect>> changedAreas(const std::vector<DrawnPiece>& before,
                                                  const std::vector<DrawnPiece>& now) {
  std::unordered_map<const void*, size_t> was;
  was.reserve(before.size());
  // emplace keeps the first piece of a repeated key; a later one is never marked kept, so its
  // bounds are redrawn.
  for (size_t i = 0; i < before.size(); ++i) was.emplace(before[i].key, i);
  std::vector<bool> kept(before.size());
  std::vector<SDL_Rect> areas;
  size_t last = 0;
  bool any = false;
  for (const DrawnPiece& piece : now) {
    auto it = was.find(piece.key);
    if (it == was.end()) {
      add(areas, piece.bounds);
      continue;
    }
    const DrawnPiece& old = before[it->second];
    // Pieces present in both frames must keep their relative order: A, B becoming B, A meets index
    // 0 after 1 and gives no list of areas.
    if (any && it->second < last) return std::nullopt;
    any = true;
    last = it->second;
    kept[it->second] = true;
    if (old.hash == piece.hash && SDL_RectEquals(&old.bounds, &piece.bounds)) {
      add(areas, piece.changed);
      continue;
    }
    add(areas, old.bounds);
    add(areas, piece.bounds);
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (!kept[i]) add(areas, before[i].bounds);
  return areas;
}

}  // namespace draw
